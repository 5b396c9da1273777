#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A packaged XML property list: a dictionary of numbers, texts and arrays of texts.
class PropertyList {
public:
    /// Nothing, and a report, when the file is absent or damaged.
    static std::optional<PropertyList> load(std::string_view name);

    double number(std::string_view key, double otherwise) const;
    /// A single text counts as an array of one; an unknown key as an empty one.
    std::vector<std::string> texts(std::string_view key) const;

private:
    std::map<std::string, double, std::less<>> numbers_;
    std::map<std::string, std::vector<std::string>, std::less<>> texts_;
};

} // namespace engine
