#include "files/BlockFile.h"

#include "files/SafeFileWriter.h"
#include "rules/CrewComplement.h"
#include "shell/BuildBlocks.h"
#include "shell/Workspace.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace tq {

namespace {

constexpr const char* kCaption = "Tarvelstrand";
constexpr const char* kFileError = "File Error";

std::optional<std::string> FileBytes(const std::string& fileName) {
    std::error_code ec;
    if (std::filesystem::is_directory(fileName, ec)) return std::nullopt;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return std::nullopt;
    // The whole file in one read of the size the file system gives; the size is only a first
    // guess: a file that is shorter is cut to what was read, one that grew is read on to its end.
    const std::uintmax_t expected = std::filesystem::file_size(fileName, ec);
    std::string bytes(ec ? 0 : static_cast<std::size_t>(expected), '\0');
    std::size_t have = 0;
    while (in) {
        if (have == bytes.size()) {
            if (in.peek() == std::char_traits<char>::eof()) break;
            bytes.resize(std::max<std::size_t>(2 * bytes.size(), 64 * 1024));
        }
        in.read(bytes.data() + have, static_cast<std::streamsize>(bytes.size() - have));
        have += static_cast<std::size_t>(in.gcount());
    }
    if (in.bad()) return std::nullopt;
    bytes.resize(have);
    return bytes;
}

// The file's first bytes, enough to tell a block file; nothing when it cannot be read.
std::optional<std::string> FileHead(const std::string& fileName) {
    std::error_code ec;
    if (std::filesystem::is_directory(fileName, ec)) return std::nullopt;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(kBlockHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    if (in.bad()) return std::nullopt;
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

} // namespace

bool ReadBlockFile(Workspace& ws, const std::string& fileName) {
    // A file of another kind is refused on its first bytes, before the whole of it is read.
    const std::optional<std::string> head = FileHead(fileName);
    const bool blockFile = head && StartsAsBlockFile(*head);
    const std::optional<std::string> bytes = blockFile ? FileBytes(fileName) : std::nullopt;
    if (!head || (blockFile && !bytes)) {
        ws.Ui().ShowMessage(fileName, "Tarvelstrand - Cannot Open File");
        return false;
    }
    ws.LogLine("LoadBlksBegin\n");
    switch (blockFile ? ReadBlockStream(*bytes, ws.schedule) : BlockReadStatus::NotBlockFile) {
    case BlockReadStatus::NotBlockFile:
        ws.Ui().ShowMessage(fileName, "This is Not a Valid Tarvelstrand 2 File.");
        return false;
    case BlockReadStatus::NoEndMarker:
        ws.Ui().ShowMessage("This file may be currupt. No End Of File found. Consider loading Backup File",
                            kCaption);
        break;
    case BlockReadStatus::Read:
        break;
    }
    return true;
}

bool LoadBlockFile(Workspace& ws, const std::string& fileName) {
    if (!ReadBlockFile(ws, fileName)) return false;
    Schedule& s = ws.schedule;
    s.Modified = false;
    s.Untitled = false;
    ws.fileState = FileState::FileOpen;
    ws.views.FileStateChanged();
    BuildBlocks(ws, true);
    ws.LogLine("LoadBlksEnd\n");
    // The file keeps every status positive; the two-captain marks come back from the copies and
    // the captain-pairings lines.
    FlagTwoCaptPairs(s);
    return true;
}

bool SaveBlockFile(Workspace& ws, const std::string& fileName, int variant) {
    Schedule& s = ws.schedule;
    ws.views.RepaintGrid();
    for (int p = 0; p <= s.LastPairingIndex && p < static_cast<int>(s.Pairings.size()); ++p)
        s.Pairings[static_cast<std::size_t>(p)].ComputeCreditClass();

    SafeFileWriter file(fileName, ws.platform.disk);
    if (!file.Create()) {
        ws.Ui().ShowMessage("Unable to create file. File may be Read Only or In use by Another Application. "
                            "Use Save As to Save as a new name",
                            kFileError);
        return false;
    }
    ws.LogLine("SaveBlksBegin\n");
    {
        WaitCursor wait(ws.Ui());
        const OpenToolWindows windows{ws.views.PairingsWindowOpen(), ws.views.ToolboxWindowOpen(),
                                      ws.views.BidsWindowOpen()};
        if (!file.Write(WriteBlockStream(s, variant, windows)) || !file.Commit()) {
            ws.Ui().ShowMessage("Error Saving File. Disk may be Full. Try Saving to Another Location ",
                                kFileError);
            return false;
        }
    }
    s.Modified = false;
    ws.LogLine("SaveBlksEnd\n");
    return true;
}

} // namespace tq
