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
    explicit Clip(const nlohmann::json& description);

    int frameCount() const { return static_cast<int>(frames_.size()); }

    /// The rig, posed. Counts from 0.
    Svg frame(int index) const;
    /// The output name with the frame's number in it, padded with zeros to `digits`.
    std::string frameName(int index, int digits = 1) const;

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
