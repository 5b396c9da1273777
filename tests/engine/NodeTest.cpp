/*
 * Checks the geometry and drawing order of nodes. Some tests ask a node directly for its world
 * position or box; others compose a frame and read its quads, or save a picture and read its
 * pixels. Coloured swatches stand for nodes, with the red value as the label that shows up in the
 * drawing order.
 */
#include "engine/Sprite.h"
#include "platform/images/Bitmap.h"
#include "tests/engine/EmptyScene.h"

namespace kelvara {
namespace {

constexpr const char* ring = "Indication.png"; // 160 x 160

class Nodes : public EmptyScene {
protected:
    // The swatch is as large as the 768 x 1024 layout, so it is in view wherever its parent leaves
    // it unmoved.
    static Node& addSwatch(Node& parent, std::uint8_t red, int z)
    {
        return parent.add<ColourLayer>(Colour{red, 0, 0}, Size{768, 1024}).setZ(z);
    }

    static std::vector<int> drawn()
    {
        std::vector<int> reds;
        for (const Sheet& sheet : director().compose().sheets) {
            for (const Quad& quad : sheet.quads)
                reds.push_back(quad.tint.red);
        }
        return reds;
    }
};

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndTurnsAboutItsAnchor)
{
    // Scaling is about the middle, y 512: 512 + (1152 - 512) * 0.8 = 1024. With the anchor at the
    // top edge, y 0 lands on 1024 - 819.2 = 204.8.
    Layer& layer = scene.addLayer().setScaleY(0.8);
    EXPECT_THAT(layer.toWorld({100, 1152}), IsNear(100, 1024));
    EXPECT_THAT(layer.toLocal({100, 0}), IsNear(100, -128));
    EXPECT_THAT(layer.setAnchor({0.5, 1}).toWorld({0, 0}), IsNear(0, 204.8));
    EXPECT_THAT(layer.setScale(1).placeAt({5, 6}).toWorld({0, 0}), IsNear(5, 6));

    Sprite& sprite = scene.addSprite(ring, {200, 200}).setRotation(90);
    EXPECT_THAT(sprite.add<Node>().placeAt({80, 160}).toWorld({}), IsNear(280, 200)) << "clockwise, from the corner";
}

TEST_F(Nodes, ABoxIsUprightAroundTheTurnedContentAndContainsItsEdges)
{
    const Rect box = scene.addSprite(ring, {200, 200}).setScale(0.5, -1).setRotation(30).hide().bounds();
    // The sides are 80 and 160 whatever the sign of the scale, so the width is 80 cos 30° + 160
    // sin 30° = 149.28. Hiding does not empty the box.
    EXPECT_THAT((Point{box.width, box.height}), IsNear(149.28, 178.56));
    EXPECT_THAT(box.centre(), IsNear(200, 200));
    EXPECT_TRUE(box.contains({box.right(), box.top()}));
    EXPECT_TRUE(box.meets({box.right(), box.top(), 5, 5}));
}

TEST_F(Nodes, UnderAnAncestorAtScaleZeroEveryTouchIsTheMiddleOfTheScreen)
{
    EXPECT_EQ(scene.addLayer().setScale(0).addLayer().toLocal({80, 112}), (Point{384, 512}));
}

TEST_F(Nodes, DrawByZThenByArrivalAndAGlobalZOverridesBoth)
{
    Node& first = addSwatch(scene, 1, 5);
    Node& second = addSwatch(scene, 2, 0);
    addSwatch(second, 3, -1);
    addSwatch(second, 4, 9);
    // A child with negative z comes before its parent. The 9 counts only among the children of the
    // second swatch, so it does not pass the first one's 5.
    EXPECT_THAT(drawn(), ElementsAre(3, 2, 4, 1));
    first.setZ(0);
    EXPECT_THAT(drawn(), ElementsAre(1, 3, 2, 4));
    second.setGlobalZ(1);
    // The global z moves the second swatch alone; its children keep their places.
    EXPECT_THAT(drawn(), ElementsAre(1, 3, 4, 2));
}

TEST_F(Nodes, WhatCannotBeSeenIsNotDrawn)
{
    addSwatch(scene.addLayer().hide(), 1, 0);
    addSwatch(scene.addLayer().setScale(0), 2, 0);
    addSwatch(scene, 3, 0).setOpacity(0);
    addSwatch(scene, 4, 0).placeAt({2000, 0});
    addSwatch(scene, 5, 0).setOpacity(1);
    EXPECT_THAT(drawn(), ElementsAre(5));
}

TEST_F(Nodes, ASavedPictureShowsAShearedQuadAndAHalfFadedSceneAsAWhole)
{
    // The turned square reaches 141.4 from the centre sideways and, halved by the layer, 70.7
    // upwards. That is why 130 and 65 lie inside it and 75 outside.
    scene.addLayer().setScaleY(0.5).add<ColourLayer>(white, Size{200, 200}).placeAt({284, 412}).setRotation(45);
    addSwatch(scene, 200, -1);
    scene.setOpacity(128);

    const TemporaryFolder folder;
    ASSERT_TRUE(director().savePicture(scene, folder.path() / "a.png"));
    const images::Bitmap picture = images::load(folder.path() / "a.png").value();
    EXPECT_EQ(picture.at(384 + 130, 512).red, 128) << "the red behind must not shine through";
    EXPECT_EQ(picture.at(384, 512 + 65).green, 128);
    EXPECT_EQ(picture.at(384, 512 + 75).green, 0);
    EXPECT_FALSE(director().savePicture(scene, folder.path() / "no folder/a.png"));
}

TEST_F(Nodes, AProgressBarFillsFromTheLeft)
{
    scene.add<ProgressBar>(ring).placeAt({200, 500}).run(progressTo(1, 50));
    EXPECT_FALSE(player.sees(ring));
    player.wait(0.5);
    const Rect box = player.sightings(ring).at(0).box;
    // The bar is 160 wide around x 200, so its left edge is 120; a quarter of it is filled after
    // half the time.
    EXPECT_THAT((Point{box.x, box.width}), IsNear(120, 40));
}

} // namespace
} // namespace kelvara
