#pragma once

#include "engine/Canvas.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct TextStyle;

/// Bits a pixel that the application asks of its view.
struct ViewAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// Where frames are shown, and where pictures come from. What cannot be loaded is null.
class Screen {
public:
    virtual ~Screen() = default;

    /// Holds for a view that is opened afterwards.
    virtual void setAttributes(const ViewAttributes& attributes) = 0;
    virtual bool isOpen() const = 0;
    virtual void open(std::string_view name) = 0;
    /// In pixels.
    virtual Size frameSize() const = 0;

    virtual std::shared_ptr<const Picture> loadPicture(const std::filesystem::path& file) = 0;
    virtual std::shared_ptr<const Picture> renderText(std::string_view text, const TextStyle& style,
                                                      const std::filesystem::path& font) = 0;

    /// Makes the pictures of these quads ready to draw, however long that takes. A scene has just been built, and
    /// the frames that bring it in should only draw.
    virtual void prepare(const Frame& frame) = 0;
    virtual void present(const Frame& frame) = 0;
    /// Writes a PNG; returns whether that worked.
    virtual bool save(const Frame& frame, Size pixels, const std::filesystem::path& file) = 0;
};

/// Names a playing effect. They count from 1, so 0 is none.
using EffectId = unsigned;

/// Mixes effects over one piece of music. Starting returns false for a file that cannot be read.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Reads an effect ahead, so that starting it costs little; what cannot be read is reported when it starts.
    virtual void prepareEffect(const std::filesystem::path& file) = 0;
    virtual bool startEffect(EffectId id, const std::filesystem::path& file, bool looping) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(double volume) = 0;

    /// Streams and loops it, in place of what played before.
    virtual bool startMusic(const std::filesystem::path& file) = 0;
    virtual void setMusicVolume(double volume) = 0;
};

using HostValue = std::variant<std::monostate, bool, int, float, std::string>;

/// A static method of the host application, its types in a Java descriptor such as "(ILjava/lang/String;)V".
struct HostMethod {
    const char* classPath;
    const char* name;
    const char* descriptor;
};

/// The application that the game runs inside.
class Host {
public:
    virtual ~Host() = default;

    /// Returns the method's result, or nothing when the host has no such method.
    virtual std::optional<HostValue> call(const HostMethod& method, std::span<const HostValue> arguments) = 0;
};

class Log {
public:
    virtual ~Log() = default;

    virtual void write(std::string_view tag, std::string_view line) = 0;
    virtual void assetMissing(std::string_view name) = 0;
    virtual void sceneShown(std::string_view name) = 0;
    /// The platform made something ready that play needs, such as a picture's texture or a sound's samples, and it
    /// took that long. For whoever looks into a slow frame; an ordinary log lets it pass.
    virtual void prepared(std::string_view /*what*/, Seconds /*took*/) {}
};

/// All that the engine needs of the world outside.
struct Platform {
    Screen& screen;
    Speaker& speaker;
    Host& host;
    Log& log;
    std::filesystem::path resources; // the packaged assets
    std::filesystem::path data;      // where the game may write
    std::string language;            // the device's, as a two-letter code
    unsigned seed = 0;
};

} // namespace engine
