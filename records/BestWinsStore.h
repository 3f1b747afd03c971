// Where the table's file is kept, as the table's routines see it: read it, replace it whole.
#pragma once

#include <optional>
#include <string>

class BestWinsStore {
public:
    virtual ~BestWinsStore() = default;
    // The file's bytes (on disk, its first 64 KiB); nothing when there is no file or it cannot be read.
    virtual std::optional<std::string> Read() = 0;
    // Replaces the file with these bytes, all or nothing: on false the old file is as it was.
    virtual bool Write(const std::string& bytes) = 0;
};
