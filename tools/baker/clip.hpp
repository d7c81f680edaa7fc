#pragma once

#include "svg.hpp"
#include "track.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace baker {

/// An SVG rig and the keyframes that move its parts. art/README.md describes the format.
class Clip {
public:
    Clip(const nlohmann::json& description, const std::filesystem::path& file);

    const std::string& output() const { return output_; }
    int firstNumber() const { return firstNumber_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }

    /// The rig, posed. Counts from 0.
    Svg frame(int index) const;

private:
    using Channels = std::map<std::string, Track>;

    static void pose(pugi::xml_node part, const Channels& channels, double frame);

    std::string output_;
    int firstNumber_;
    std::vector<double> frames_;
    pugi::xml_document rig_;
    std::map<std::string, Channels> parts_;
};

/// Reads a keyframe file: one clip or a list of them.
std::vector<Clip> loadClips(const std::filesystem::path& file);

} // namespace baker
