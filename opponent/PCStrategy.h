// How the computer chooses the cards of a turn: the levels' way, or a careful person's at Match Me.
#pragma once

#include <cstdint>

struct GameState;

enum class PCStrategy : std::uint8_t {
    // A set it knows whole, else Equals cards drawn at random: the computer of Beginner, Intermediate, Expert and
    // Custom. More memory helps it only while whole sets stand in it, so a strong player beats it at any memory.
    KnownSetOrRandom,
    // A set it knows whole; else a card it does not hold in mind, then while every card up shows one face, the
    // cards of that face it holds in mind, then again cards it does not hold in mind. Every card it holds counts,
    // so Match Me's staircase can find an even game for a strong player too.
    Careful,
};

// The careful computer plays Match Me; every other level keeps the levels' computer.
PCStrategy PC_Strategy_For(const GameState& g);
