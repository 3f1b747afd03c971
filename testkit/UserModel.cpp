/*
 * Maps each simulated user kind to a short name and back, and builds the matching user object.
 * User_Name and Parse_User both walk the kNames table, so a name round-trips through them.
 * Make_User turns the kinds without a size into the unbounded memory of RememberingUser or
 * BoardMemoryUser.
 */
#include "testkit/UserModel.h"

#include <charconv>
#include <limits>

#include "testkit/BoardMemoryUser.h"
#include "testkit/RandomUser.h"
#include "testkit/RememberingUser.h"

namespace {

// A memory as large as any board: nothing is ever pushed out.
constexpr int kUnbounded = std::numeric_limits<int>::max();

struct Named {
    UserKind kind;
    std::string_view name;
    bool sized;  // the name is followed by the memory size
};

// A kind missing from this table is named "?" and can never be parsed.
constexpr std::array<Named, 5> kNames{Named{UserKind::Random, "random", false},
                                      Named{UserKind::PerfectMemory, "perfect", false},
                                      Named{UserKind::LastShown, "shown", true},
                                      Named{UserKind::LastOnBoard, "last", true},
                                      Named{UserKind::Best, "best", false}};

}  // namespace

std::string User_Name(UserModel user) {
    for (const Named& n : kNames) {
        if (n.kind == user.kind) return std::string(n.name) + (n.sized ? std::to_string(user.memory) : "");
    }
    return "?";
}

// An unsized name must match exactly. A sized name must start with its prefix, and the rest must
// be only digits. Otherwise the parse fails at once rather than trying later rows.
std::optional<UserModel> Parse_User(std::string_view name) {
    for (const Named& n : kNames) {
        if (!n.sized) {
            if (name == n.name) return UserModel{n.kind};
            continue;
        }
        if (!name.starts_with(n.name)) continue;
        const std::string_view digits = name.substr(n.name.size());
        int cards = 0;
        const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), cards);
        // For example, "shown12" gives {LastShown, 12}, while "shown", "shown0", "shown-3" and
        // "shown12x" all give nothing.
        if (digits.empty() || read.ec != std::errc{} || read.ptr != digits.data() + digits.size() || cards < 1) {
            return std::nullopt;
        }
        return UserModel{n.kind, cards};
    }
    return std::nullopt;
}

std::unique_ptr<SimulatedUser> Make_User(UserModel user, std::uint32_t seed) {
    switch (user.kind) {
        case UserKind::Random: return std::make_unique<RandomUser>(seed);
        case UserKind::PerfectMemory: return std::make_unique<RememberingUser>(kUnbounded, seed);
        case UserKind::LastShown: return std::make_unique<RememberingUser>(user.memory, seed);
        case UserKind::LastOnBoard: return std::make_unique<BoardMemoryUser>(user.memory, seed);
        case UserKind::Best: return std::make_unique<BoardMemoryUser>(kUnbounded, seed);
    }
    // This is reached only for a value outside the enumerators listed above.
    return nullptr;
}
