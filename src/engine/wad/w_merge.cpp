/*
 * Adds data files to the lump directory and can fit their flats and sprites into the sections of
 * the base data. Each merge first appends the file with AddForMerge, then builds a new list and
 * hands it to W_ReplaceDirectory. The spans in Merge look into the current directory, so the new
 * list has to be complete before that exchange. W_AddFilesFromCommandLine picks the kind of merge
 * from the options.
 */
#include "engine/wad/w_merge.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "engine/wad/d_iwad.h"
#include "engine/wad/w_directory.h"

namespace tw {
namespace {

using LumpList = std::span<const LumpInfo>;

// The lumps around a section. An added file may also double their first letter.
struct Markers {
  const char* start;
  const char* end;
  const char* other_start;
  const char* other_end;
};

constexpr Markers kFlatMarkers{"F_START", "F_END", "FF_START", "FF_END"};
constexpr Markers kSpriteMarkers{"S_START", "S_END", "SS_START", "SS_END"};

bool IsNamed(const LumpInfo& lump, std::string_view name) {
  return W_NamesMatch(lump.Name(), name);
}

const LumpInfo* W_FindInList(LumpList list, std::string_view name) {
  for (const LumpInfo& lump : list) {
    if (IsNamed(lump, name)) return &lump;
  }
  return nullptr;
}

// Empty when the end comes first.
LumpList Between(const LumpInfo* start, const LumpInfo* end) {
  // Neither marker is part of the section, so two adjacent markers give an empty one.
  return start < end ? LumpList(start + 1, end) : LumpList();
}

LumpList BaseSection(LumpList base, const Markers& markers, const char* what) {
  const LumpInfo* start = W_FindInList(base, markers.start);
  const LumpInfo* end = W_FindInList(base, markers.end);
  // The base data must have both markers. Between would otherwise get a null pointer, so this
  // relies on I_Error not returning.
  if (!start || !end) I_Error("%s section not found in IWAD", what);
  return Between(start, end);
}

LumpList AddedSection(LumpList added, const Markers& markers) {
  const LumpInfo* start = W_FindInList(added, markers.start);
  const LumpInfo* end = W_FindInList(added, markers.end);
  // Start and end are looked up separately, so "FF_START" may pair with "F_END". A file that lacks
  // either end simply has no such section.
  if (!start) start = W_FindInList(added, markers.other_start);
  if (!end) end = W_FindInList(added, markers.other_end);
  return start && end ? Between(start, end) : LumpList();
}

// The directory just after the file to be merged was added to its end.
struct Merge {
  WadFile* file;
  // These are views that own nothing. The sections lie inside base and added, so a lump's distance
  // from the start of base is its index in the directory.
  LumpList base, base_flats, base_sprites;
  LumpList added, added_flats, added_sprites;
};

std::optional<Merge> AddForMerge(std::string_view path) {
  // Taken before the file is added, as the boundary between old and new: with 100 lumps before and
  // 10 added, base is 0 to 99 and added is 100 to 109.
  const int base_count = W_NumLumps();
  WadFile* file = W_AddWadFile(path);
  if (!file) return std::nullopt;
  // Fetched only after the addition, because a growing directory may move in memory.
  const LumpList base = W_Lumps().first(base_count);
  const LumpList added = W_Lumps().subspan(base_count);
  return Merge{file,
               base,
               BaseSection(base, kFlatMarkers, "Flats"),
               BaseSection(base, kSpriteMarkers, "Sprites"),
               added,
               AddedSection(added, kFlatMarkers),
               AddedSection(added, kSpriteMarkers)};
}

// A frame of a sprite, seen from one of eight angles.
using SpriteView = std::pair<std::string, int>;

// The views that a sprite lump's name claims: four letters of sprite, then one or two pairs of
// frame letter and rotation digit, where 0 is every angle. None for any other name.
std::vector<SpriteView> ViewsOf(const LumpInfo& lump) {
  const std::string_view name = lump.Name();
  if (name.size() != 6 && name.size() != 8) return {};
  std::vector<SpriteView> views;
  for (size_t pair = 4; pair < name.size(); pair += 2) {
    // In upper case, so that names differing only in case claim the same view.
    const std::string frame = M_UpperCaseString(name.substr(0, 4)) + name[pair];
    const int rotation = name[pair + 1] - '0';
    // One digit out of range voids the whole name, even when the first pair was good.
    if (rotation < 0 || rotation > 8) return {};
    for (int angle = 1; angle <= 8; ++angle) {
      // "ABCDA2A8" claims frame ABCDA at angles 2 and 8, while "ABCDA0" claims it at all angles
      // from 1 to 8.
      if (rotation == 0 || rotation == angle) views.emplace_back(frame, angle);
    }
  }
  return views;
}

// Which lump shows each view once later lumps have replaced earlier ones.
class SpriteFrames {
 public:
  void Add(LumpList sprites) {
    for (const LumpInfo& lump : sprites) {
      // The last lump added for a view wins. Lumps are told apart by address, so StillNeeds must
      // be asked about the same objects and not about copies.
      for (const SpriteView& view : ViewsOf(lump)) shown_by_[view] = &lump;
    }
  }

  bool StillNeeds(const LumpInfo& lump) const {
    const std::vector<SpriteView> views = ViewsOf(lump);
    // A lump stays while it shows at least one view: after an added "ABCDA2", a base "ABCDA2A8" is
    // still needed for angle 8. A name that claims no view is always kept.
    return views.empty() || std::any_of(views.begin(), views.end(), [&](const SpriteView& view) {
             const auto found = shown_by_.find(view);
             return found != shown_by_.end() && found->second == &lump;
           });
  }

 private:
  std::map<SpriteView, const LumpInfo*> shown_by_;
};

LumpInfo InFile(LumpInfo lump, WadFile* file) {
  lump.file = file;
  return lump;
}

// The base lumps, with the added flats and sprites at the ends of their sections.
std::vector<LumpInfo> MergeSections(const Merge& merge) {
  SpriteFrames frames;
  // The base sprites go in first, so that the added ones take over the views they share.
  frames.Add(merge.base_sprites);
  frames.Add(merge.added_sprites);
  WadFile* file = W_LastingFile(merge.file);

  enum class Section { None, Flats, Sprites } section = Section::None;
  std::vector<LumpInfo> lumps;
  for (const LumpInfo& lump : merge.base) {
    if (section == Section::None) {
      // The opening marker itself is kept: it falls through to the push at the end of the loop.
      if (IsNamed(lump, kFlatMarkers.start)) section = Section::Flats;
      if (IsNamed(lump, kSpriteMarkers.start)) section = Section::Sprites;
    } else if (section == Section::Flats && IsNamed(lump, kFlatMarkers.end)) {
      // Inserted just before the closing marker, which is pushed afterwards, so the added flats
      // end up inside the section.
      for (const LumpInfo& flat : merge.added_flats) lumps.push_back(InFile(flat, file));
      section = Section::None;
    } else if (section == Section::Sprites && IsNamed(lump, kSpriteMarkers.end)) {
      for (const LumpInfo& sprite : merge.added_sprites) {
        if (frames.StillNeeds(sprite)) lumps.push_back(InFile(sprite, file));
      }
      section = Section::None;
    } else if (section == Section::Flats ? W_FindInList(merge.added_flats, lump.Name()) != nullptr
                                         : !frames.StillNeeds(lump)) {
      // Reached only inside a section, for a base lump that has been replaced: a flat by one of
      // the same name, a sprite once other lumps show all its views.
      continue;
    }
    lumps.push_back(lump);
  }
  return lumps;
}

const Markers* SectionOpenedBy(const LumpInfo& lump) {
  for (const Markers* markers : {&kFlatMarkers, &kSpriteMarkers}) {
    // Either spelling opens the section, as either may close it in AppendLumpsOutsideSections.
    if (IsNamed(lump, markers->start) || IsNamed(lump, markers->other_start)) return markers;
  }
  return nullptr;
}

void AppendLumpsOutsideSections(std::vector<LumpInfo>& lumps, LumpList added) {
  // The section being skipped, or null outside one. Its markers and contents are left out here
  // because MergeSections deals with sections.
  const Markers* open = nullptr;
  for (const LumpInfo& lump : added) {
    if (!open) {
      open = SectionOpenedBy(lump);
      if (!open) lumps.push_back(lump);
    } else if (IsNamed(lump, open->end) || IsNamed(lump, open->other_end)) {
      open = nullptr;
    }
  }
}

struct FileOption {
  const char* name;
  const char* action;
  void (*add)(std::string_view path);
};

// Files are taken in the order of these rows, not of the command line: "-file a -merge b" merges b
// first and adds a afterwards.
constexpr FileOption kFileOptions[] = {
    {"-merge", "merging", W_MergeFile},
    {"-nwtmerge", "performing NWT-style merge of", W_NWTMergeFile},
    {"-af", "merging flats from", [](auto path) { W_NWTDashMerge(path, MergeKind::Flats); }},
    {"-as", "merging sprites from", [](auto path) { W_NWTDashMerge(path, MergeKind::Sprites); }},
    {"-aa", "merging sprites and flats from",
     [](auto path) { W_NWTDashMerge(path, MergeKind::Both); }},
    {"-file", "adding", [](auto path) { W_AddWadFile(path); }},
};

}  // namespace

void W_MergeFile(std::string_view path) {
  const std::optional<Merge> merge = AddForMerge(path);
  if (!merge) return;
  std::vector<LumpInfo> lumps = MergeSections(*merge);
  // Must come before the replacement, since the added lumps are read from the current directory.
  AppendLumpsOutsideSections(lumps, merge->added);
  W_ReplaceDirectory(std::move(lumps));
}

void W_NWTMergeFile(std::string_view path) {
  const std::optional<Merge> merge = AddForMerge(path);
  if (!merge) return;
  std::vector<LumpInfo> lumps(merge->base.begin(), merge->base.end());
  for (const LumpInfo& sprite : merge->base_sprites) {
    // A base sprite whose name occurs anywhere in the added file loses its name but keeps its
    // slot, so no other lump moves. The subtraction gives its index, which is the same in the
    // copy.
    if (W_FindInList(merge->added, sprite.Name())) lumps[&sprite - merge->base.data()].name = {};
  }
  W_ReplaceDirectory(std::move(lumps));
  // The new list holds base lumps only, so the file is no longer used. It can be closed only now,
  // because the old directory still referred to it. Its own lumps need another option, such as
  // "-file".
  W_CloseWadFile(merge->file);
}

void W_NWTDashMerge(std::string_view path, MergeKind kind) {
  const std::optional<Merge> merge = AddForMerge(path);
  if (!merge) return;
  std::vector<LumpInfo> lumps(merge->base.begin(), merge->base.end());
  WadFile* file = W_LastingFile(merge->file);
  const auto overwrite = [&](LumpList section) {
    for (const LumpInfo& lump : section) {
      // The whole added file is searched, so its lumps need no markers. A replacement takes the
      // slot of the base lump, and added lumps without a namesake in the section are dropped.
      if (const LumpInfo* replacement = W_FindInList(merge->added, lump.Name())) {
        lumps[&lump - merge->base.data()] = InFile(*replacement, file);
      }
    }
  };
  // Each test excludes the opposite kind, so Both passes the two of them.
  if (kind != MergeKind::Sprites) overwrite(merge->base_flats);
  if (kind != MergeKind::Flats) overwrite(merge->base_sprites);
  W_ReplaceDirectory(std::move(lumps));
}

bool W_AddFilesFromCommandLine() {
  // "-file" marks the game as modified even when only another option follows it.
  bool modified = M_ArgValue("-file") != nullptr;
  for (const FileOption& option : kFileOptions) {
    for (const std::string& name : M_ArgList(option.name)) {
      const std::string path = D_LocateWadOrName(name);
      std::printf(" %s %s\n", option.action, path.c_str());
      option.add(path);
      // Set even when the file could not be added, since the add functions return nothing.
      modified = true;
    }
  }
  return modified;
}

}  // namespace tw
