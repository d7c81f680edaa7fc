/*
 * Loads instruments and recipes from JSON files, throwing on keys they don't know.
 */
#pragma once

#include "recipe.hpp"

#include <filesystem>

namespace baker::sound {

Instruments readInstruments(const std::filesystem::path& file);
Recipe readRecipe(const std::filesystem::path& file);

} // namespace baker::sound
