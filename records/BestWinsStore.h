// Where the table's file is kept, as the table's routines see it: read it, and replace it as it is now.
#pragma once

#include <functional>
#include <optional>
#include <string>

class BestWinsStore {
public:
    virtual ~BestWinsStore() = default;
    // The file's bytes (on disk, its first 64 KiB); nothing when there is no file or it cannot be read.
    virtual std::optional<std::string> Read() = 0;
    // Replaces the file with what change makes of its bytes now (nothing: there is no file yet), as one step
    // that no other game's save comes between: a change made to the file as it is now loses nothing another
    // game wrote. All or nothing: on false the old file is as it was. Fails without calling change when a file
    // is there that cannot be read now, which is never written over.
    virtual bool Update(const std::function<std::string(const std::optional<std::string>& now)>& change) = 0;
};
