// Stand-ins for the Best Wins dialog and file: a dialog that plays a scripted ending at each showing, a file in memory.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/BestWinsRules.h"
#include "records/BestWinsStore.h"
#include "records/BestWinsView.h"

// How the user ends one showing.
struct BestWinsEnding {
    enum class Exit { OKBut, DnCare, CloseBox };
    bool clearFirst = false;           // presses Clear Scores first
    std::optional<std::string> typed;  // types this into the one editable name box first
    Exit exit = Exit::OKBut;
};

class FakeBestWinsDialog final : public BestWinsView {
public:
    // What the user saw when a showing began.
    struct Seen {
        std::array<std::string, 7> text;
        std::array<bool, 7> editable;
    };

    void Set_Text(int box, const std::string& t) override { text.at(Index(box)) = t; }
    std::string Text(int box) const override { return text.at(Index(box)); }
    void Set_Editable(int box, bool e) override { editable.at(Index(box)) = e; }
    DialogTag Tag() const override {
        ++tagReads;
        return tag;
    }
    void Set_Tag(DialogTag t) override { tag = t; }
    void Hide() override { visible = false; }

    void Show_Modal() override {
        EXPECT_FALSE(closed) << "a closed dialog was shown again";
        seen.push_back({text, editable});
        visible = true;
        if (endings.empty()) {
            ADD_FAILURE() << "the dialog was shown but the test scripted no ending";
            DnCare_Click(*this);
            return;
        }
        const BestWinsEnding e = endings.front();
        endings.pop_front();
        if (meanwhile && *meanwhile) {
            const std::function<void()> happen = std::move(*meanwhile);
            *meanwhile = nullptr;
            happen();
        }
        if (e.typed) Type(*e.typed);
        if (e.clearFirst) ClearScore_Click(*this);
        switch (e.exit) {
            case BestWinsEnding::Exit::OKBut: OKBut_Click(*this); break;
            case BestWinsEnding::Exit::DnCare: DnCare_Click(*this); break;
            case BestWinsEnding::Exit::CloseBox:
                visible = false;
                closed = true;
                break;
        }
        EXPECT_FALSE(visible) << "the showing ended with the dialog still shown";
    }

    // Typing reaches only a box that is enabled and unlocked.
    void Type(const std::string& name) {
        int typedInto = 0;
        for (int box = 1; box <= 6; ++box) {
            if (editable[Index(box)]) {
                text[Index(box)] = name;
                ++typedInto;
            }
        }
        EXPECT_EQ(typedInto, 1) << "the record dialog must have exactly one editable box";
    }

    // A new dialog: Tag None, empty boxes, names editable, percentages read-only.
    std::array<std::string, 7> text{};
    std::array<bool, 7> editable{false, true, true, true, false, false, false};
    DialogTag tag = DialogTag::None;
    bool visible = false;
    bool closed = false;  // its close box was used; the holder drops it at the next touch
    mutable int tagReads = 0;
    std::vector<Seen> seen;
    std::deque<BestWinsEnding> endings;
    // Its holder's: what happens while the next showing is open, once.
    std::function<void()>* meanwhile = nullptr;

private:
    static std::size_t Index(int box) {
        EXPECT_GE(box, 1);
        EXPECT_LE(box, 6);
        return static_cast<std::size_t>(box);
    }
};

class FakeBestWinsDialogHolder final : public BestWinsDialogHolder {
public:
    BestWinsView& Touch() override {
        ++touches;
        if (dialog && dialog->closed) {
            // Carry the script over: it belongs to the user, not to one dialog object.
            endings = std::move(dialog->endings);
            seenBefore += static_cast<int>(dialog->seen.size());
            dialog.reset();
        }
        if (!dialog) {
            dialog = std::make_unique<FakeBestWinsDialog>();
            dialog->meanwhile = &meanwhile;
            dialog->endings = std::move(endings);
            endings.clear();
            ++created;
        }
        return *dialog;
    }

    // Endings for the showings to come, in order.
    void Script(std::initializer_list<BestWinsEnding> list) {
        auto& queue = dialog ? dialog->endings : endings;
        queue.insert(queue.end(), list.begin(), list.end());
    }
    int Showings() const { return seenBefore + (dialog ? static_cast<int>(dialog->seen.size()) : 0); }

    std::unique_ptr<FakeBestWinsDialog> dialog;
    int touches = 0;
    int created = 0;
    // Happens while the next showing is open, whichever dialog shows it (another game saving, say).
    std::function<void()> meanwhile;

private:
    std::deque<BestWinsEnding> endings;
    int seenBefore = 0;
};

class MemoryBestWinsStore final : public BestWinsStore {
public:
    std::optional<std::string> Read() override {
        ++reads;
        return file;
    }
    bool Update(const std::function<std::string(const std::optional<std::string>& now)>& change) override {
        ++writeAttempts;
        const std::string bytes = change(file);
        if (failWrites) return false;
        file = bytes;
        ++writes;
        return true;
    }

    std::optional<std::string> file;  // nothing: there is no file
    bool failWrites = false;
    int reads = 0;
    int writeAttempts = 0;
    int writes = 0;
};
