#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets.h"

namespace engine {

// Hands a file's JSON to `read`, and blames the file for whatever goes wrong in either.
template <typename Read>
auto read_json(const std::filesystem::path& file, Read read) {
    std::ifstream stream(existing(file));
    try {
        return read(nlohmann::json::parse(stream));
    } catch (const std::exception& error) {
        throw AssetError(file, error.what());
    }
}

}  // namespace engine
