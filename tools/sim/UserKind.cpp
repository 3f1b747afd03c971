#include "tools/sim/UserKind.h"

#include <limits>

#include "tools/sim/RandomUser.h"
#include "tools/sim/RememberingUser.h"

namespace {
// A person who keeps a dozen cards in mind: as many as the computer at Beginner, fewer than it elsewhere.
constexpr int kShortMemory = 12;
}  // namespace

std::string_view User_Name(UserKind kind) {
    switch (kind) {
        case UserKind::Random: return "random";
        case UserKind::PerfectMemory: return "perfect";
        case UserKind::LastTwelve: return "last12";
    }
    return "?";
}

std::unique_ptr<SimulatedUser> Make_User(UserKind kind, std::uint32_t seed) {
    switch (kind) {
        case UserKind::Random: return std::make_unique<RandomUser>(seed);
        case UserKind::PerfectMemory:
            return std::make_unique<RememberingUser>(std::numeric_limits<int>::max(), seed);
        case UserKind::LastTwelve: return std::make_unique<RememberingUser>(kShortMemory, seed);
    }
    return nullptr;
}
