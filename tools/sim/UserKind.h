// The three simulated users the soak tool and the whole-game tests play with, by name.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "tools/sim/SimulatedUser.h"

enum class UserKind { Random, PerfectMemory, LastTwelve };

inline constexpr std::array<UserKind, 3> kUserKinds{UserKind::Random, UserKind::PerfectMemory, UserKind::LastTwelve};

// "random", "perfect", "last12": short enough for a table column and a command-line option.
std::string_view User_Name(UserKind kind);

std::unique_ptr<SimulatedUser> Make_User(UserKind kind, std::uint32_t seed);
