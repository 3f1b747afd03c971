// The simulated users the soak tool and the whole-game tests play with: how each plays and remembers, and its name.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "testkit/SimulatedUser.h"

enum class UserKind {
    Random,         // remembers nothing
    PerfectMemory,  // every card ever shown, played the weak way of RememberingUser
    LastShown,      // the last N cards shown, taken ones included, played like PerfectMemory
    LastOnBoard,    // the last N cards still on the board, played well (BoardMemoryUser)
    Best,           // every card still on the board, played well
};

struct UserModel {
    // Implicit, so that a kind that needs no memory size stands for its user.
    constexpr UserModel(UserKind k, int cards = 0) : kind(k), memory(cards) {}

    UserKind kind;
    int memory;  // cards kept in mind, 1 or more: only for LastShown and LastOnBoard

    auto operator<=>(const UserModel&) const = default;
};

// The users of a plain run, for comparison: the old three (last12 under its new name
// shown12) and the two that play well.
inline constexpr std::array<UserModel, 5> kUserModels{
    UserModel{UserKind::Random}, UserModel{UserKind::PerfectMemory}, UserModel{UserKind::LastShown, 12},
    UserModel{UserKind::LastOnBoard, 12}, UserModel{UserKind::Best}};

// "random", "perfect", "shown12", "last12", "best": short enough for a table column and a command-line option.
std::string User_Name(UserModel user);
// The user of a name User_Name gives, for any memory size from 1; nothing for any other text.
std::optional<UserModel> Parse_User(std::string_view name);

std::unique_ptr<SimulatedUser> Make_User(UserModel user, std::uint32_t seed);
