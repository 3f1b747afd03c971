#include "settings/Settings.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/FlipTimes.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "settings/SettingsText.h"

namespace {

// The file's keys; a new setting takes a key of its own, and a file written by an older version simply lacks it.
constexpr const char* kLevelKey = "level";
constexpr const char* kEqualsKey = "custom-equals";
constexpr const char* kCouplesKey = "custom-couples";
constexpr const char* kDepthKey = "custom-depth";
constexpr const char* kFlipTimeKey = "flip-time";
constexpr const char* kMatchMeCardsKey = "matchme-cards";
constexpr const char* kMatchMeStepKey = "matchme-step";
constexpr const char* kMatchMeTrendKey = "matchme-trend";
constexpr const char* kMatchMeGamesKey = "matchme-games";
constexpr const char* kMatchMeBestKey = "matchme-best-beaten";
constexpr const char* kCellSizeKey = "cell-size";
constexpr const char* kWindowKey = "window";
// Which computer the standing was played against. Files of the earlier Match Me lack it: their standing was
// reached against the computer that plays only sets it knows whole.
constexpr const char* kMatchMeComputerKey = "matchme-computer";
constexpr const char* kCarefulComputer = "careful";
constexpr const char* kMatchMeEarlierGamesKey = "matchme-earlier-games";
// Far beyond any number of games a person plays, and within an int.
constexpr int kMostMatchMeGames = 1'000'000'000;

// The Match Me staircase's last direction, at the index of its MatchMeTrend.
constexpr std::array<std::string_view, 3> kTrendWords{"none", "up", "down"};
// The window's shape as the file writes it, at the index of its WindowShape.
constexpr std::array<std::string_view, 3> kWindowWords{"normal", "maximized", "full-screen"};

// A whole number written with decimal digits alone, within low..high.
std::optional<int> Number(const std::optional<std::string>& text, int low, int high) {
    if (!text || text->empty() || text->front() < '0' || text->front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc{} || end != text->data() + text->size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> Level_Of(const std::optional<std::string>& word) {
    for (std::size_t i = 0; word && i < kLevels.size(); ++i) {
        if (*word == kLevels[i].word) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

// Seconds written as a decimal number ("0.75", "1", "1.0"), when they are a time of the menu.
std::optional<int> Flip_Item_Of(const std::optional<std::string>& text) {
    if (!text || text->empty() || text->front() < '0' || text->front() > '9') return std::nullopt;
    double seconds = 0;
    const auto [end, error] =
        std::from_chars(text->data(), text->data() + text->size(), seconds, std::chars_format::fixed);
    if (error != std::errc{} || end != text->data() + text->size()) return std::nullopt;
    const int item = Flip_Time_Item(seconds);
    if (item == 0) return std::nullopt;
    return item;
}

std::optional<MatchMeTrend> Trend_Of(const std::optional<std::string>& word) {
    for (std::size_t i = 0; word && i < kTrendWords.size(); ++i) {
        if (*word == kTrendWords[i]) return static_cast<MatchMeTrend>(i);
    }
    return std::nullopt;
}

std::optional<WindowShape> Window_Of(const std::optional<std::string>& word) {
    for (std::size_t i = 0; word && i < kWindowWords.size(); ++i) {
        if (*word == kWindowWords[i]) return static_cast<WindowShape>(i);
    }
    return std::nullopt;
}

// A standing of the earlier Match Me: any of its lines without the careful computer's mark.
bool Earlier_Standing(const SettingsText& text) {
    if (text.Value(kMatchMeComputerKey) == std::optional<std::string>(kCarefulComputer)) return false;
    for (const char* key : {kMatchMeCardsKey, kMatchMeStepKey, kMatchMeTrendKey, kMatchMeGamesKey, kMatchMeBestKey}) {
        if (text.Value(key)) return true;
    }
    return false;
}

MatchMeStanding Read_Match_Me(const SettingsText& text) {
    MatchMeStanding m;
    m.earlierGames = Number(text.Value(kMatchMeEarlierGamesKey), 0, kMostMatchMeGames).value_or(0);
    if (Earlier_Standing(text)) {
        // A memory the earlier computer needed says nothing of what the careful one needs: start afresh.
        m.earlierGames = Number(text.Value(kMatchMeGamesKey), 0, kMostMatchMeGames).value_or(0);
        return m;
    }
    m.cards = Number(text.Value(kMatchMeCardsKey), kMatchMeFewestCards, kMatchMeMostCards).value_or(m.cards);
    m.step = Number(text.Value(kMatchMeStepKey), 1, kMatchMeMostCards).value_or(m.step);
    m.trend = Trend_Of(text.Value(kMatchMeTrendKey)).value_or(m.trend);
    m.games = Number(text.Value(kMatchMeGamesKey), 0, kMostMatchMeGames).value_or(m.games);
    // 0: not beaten yet.
    m.bestBeaten = Number(text.Value(kMatchMeBestKey), 0, kMatchMeMostCards).value_or(m.bestBeaten);
    if (m.bestBeaten == 1) m.bestBeaten = 0;
    return m;
}

}  // namespace

Settings Read_Settings(const SettingsText& text) {
    Settings s;
    s.level = Level_Of(text.Value(kLevelKey)).value_or(s.level);
    s.flipItem = Flip_Item_Of(text.Value(kFlipTimeKey)).value_or(s.flipItem);
    // The board's two numbers stand or fall together: half of a board is no board the user chose.
    const std::optional<int> equals = Number(text.Value(kEqualsKey), kMinEquals, kMaxEquals);
    const std::optional<int> couples = Number(text.Value(kCouplesKey), kMinCouples, kMaxCouples);
    if (equals && couples) {
        s.equals = *equals;
        s.couples = Raise_Couples(*couples);
    }
    s.depth = Number(text.Value(kDepthKey), 1, s.couples).value_or(s.depth);
    s.matchMe = Read_Match_Me(text);
    s.cellPixels = Number(text.Value(kCellSizeKey), kFewestCellPixels, kMostCellPixels).value_or(s.cellPixels);
    s.window = Window_Of(text.Value(kWindowKey)).value_or(s.window);
    return s;
}

bool Keep_Level(SettingsText& text, const GameState& g) {
    const std::size_t level = g.Level;
    if (level < 1 || level > kLevels.size()) return false;
    bool changed = text.Set(kLevelKey, std::string(kLevels[level - 1].word));
    if (g.Level == kCustomLevel && g.Equals > 0) {
        changed = text.Set(kEqualsKey, std::to_string(g.Equals)) || changed;
        changed = text.Set(kCouplesKey, std::to_string(g.Couples)) || changed;
        changed = text.Set(kDepthKey, std::to_string(g.RecallSize / g.Equals)) || changed;
    }
    return changed;
}

bool Keep_Flip_Time(SettingsText& text, int item) {
    if (item < 1 || item > static_cast<int>(kFlipTimes.size())) return false;
    return text.Set(kFlipTimeKey, Flip_Time_Digits(item));
}

bool Keep_Match_Me(SettingsText& text, const MatchMeStanding& s) {
    bool changed = text.Set(kMatchMeComputerKey, kCarefulComputer);
    if (s.earlierGames > 0) changed = text.Set(kMatchMeEarlierGamesKey, std::to_string(s.earlierGames)) || changed;
    changed = text.Set(kMatchMeCardsKey, std::to_string(s.cards)) || changed;
    changed = text.Set(kMatchMeStepKey, std::to_string(s.step)) || changed;
    changed = text.Set(kMatchMeTrendKey, std::string(kTrendWords.at(static_cast<std::size_t>(s.trend)))) || changed;
    changed = text.Set(kMatchMeGamesKey, std::to_string(s.games)) || changed;
    changed = text.Set(kMatchMeBestKey, std::to_string(s.bestBeaten)) || changed;
    return changed;
}

bool Keep_Window(SettingsText& text, int cellPixels, WindowShape shape) {
    if (cellPixels < kFewestCellPixels || cellPixels > kMostCellPixels) return false;
    bool changed = text.Set(kCellSizeKey, std::to_string(cellPixels));
    changed = text.Set(kWindowKey, std::string(kWindowWords.at(static_cast<std::size_t>(shape)))) || changed;
    return changed;
}

void Set_Kept_Values(GameState& g, WindowSurface& surface, const Settings& s) {
    Set_Start_Values(g);
    g.MatchMe = s.matchMe;
    if (s.level == kCustomLevel) {
        Set_Custom_Level(g, s.equals, s.couples, s.depth);
    } else if (s.level == kMatchMeLevel) {
        Set_Match_Me_Level(g);
        Show_Match_Me_Memory(g, surface);
    } else {
        Set_Fixed_Level(g, s.level);
    }
    Set_Flip_Time(g, surface, s.flipItem);
}
