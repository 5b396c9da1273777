/*
 * Reads the top dictionary of an XML property list into two maps, one of numbers and one of text
 * lists. Loading does all the parsing, so later lookups search the maps and fall back to the
 * caller's default or an empty list.
 */
#include "engine/PropertyList.h"

#include "engine/Engine.h"

#include <pugixml.hpp>

#include <cmath>

namespace engine {

std::optional<PropertyList> PropertyList::load(std::string_view name)
{
    pugi::xml_document document;
    const bool parsed = document.load_file(assets().path(name).c_str());
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!parsed || !dictionary) {
        assets().reportMissing(name);
        return std::nullopt;
    }

    PropertyList list;
    for (const pugi::xml_node key : dictionary.children("key")) {
        // Keys and values are siblings that alternate, so a value is found as the node right after
        // its key.
        const pugi::xml_node value = key.next_sibling();
        const std::string_view kind = value.name();
        if (kind == "real" || kind == "integer")
            list.numbers_[key.child_value()] = value.text().as_double();
        else if (kind == "string")
            list.texts_[key.child_value()].emplace_back(value.child_value());
        // This loop serves arrays; a plain text has no such children. Texts under a repeated key
        // pile up, while a repeated number replaces the earlier one.
        for (const pugi::xml_node entry : value.children("string"))
            list.texts_[key.child_value()].emplace_back(entry.child_value());
    }
    return list;
}

double PropertyList::number(std::string_view key, double otherwise) const
{
    const auto found = numbers_.find(key);
    return found != numbers_.end() && std::isfinite(found->second) ? found->second : otherwise;
}

std::vector<std::string> PropertyList::texts(std::string_view key) const
{
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::vector<std::string>{} : found->second;
}

} // namespace engine
