#pragma once

#include "engine/bitmap.hpp"

#include <CLI/CLI.hpp>

namespace zumbar {

/// Gives a program the option "--window WxH", which sets `size`.
inline void addWindowOption(CLI::App& program, engine::PixelSize& size) {
    const auto setSize = [&size](const std::vector<int>& sides) { size = {sides.at(0), sides.at(1)}; };
    program.add_option_function<std::vector<int>>("--window", setSize, "The window's size in pixels")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(16, 8192))
        ->option_text("WxH");
}

} // namespace zumbar
