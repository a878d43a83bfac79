// Keeping a System.tri that could not be loaded: the next save would replace the user's file
// with the few entries that were read, so before the first save of the run it is copied once,
// byte for byte, beside it. An existing backup is never replaced: the copy takes the first free
// name of System.tri.bak, System.tri.bak.1, System.tri.bak.2, ... unless one of them already
// holds the same bytes.
#pragma once

#include <string>

namespace tintor {

class SettingsBackup {
public:
    // The file at path failed to load this run: keep it before it is next replaced.
    void Arm(const std::string& path);
    bool Armed() const { return !path_.empty(); }
    // Where the copy will go (decided by Arm); empty when not armed.
    const std::string& BackupPath() const { return backup_; }
    // Run before every save: the first one after Arm copies the file. EFCreateError(backup
    // path) when the copy cannot be made; the save must not go on then, and the next save tries
    // again. A file that is gone meanwhile, or that is already kept, leaves nothing to do.
    void BeforeSave();

    static std::string BackupPath(const std::string& path) { return path + ".bak"; }

private:
    std::string path_;
    std::string backup_;
    bool alreadyKept_ = false;
};

} // namespace tintor
