// 2-D drawing. Coordinates are 320x200 units unless stated. A placement that an operation refuses
// is fatal ("Bad V_..."); whatever else falls outside the frame is clipped.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/util/m_bbox.h"
#include "engine/video/v_frame.h"
#include "engine/video/v_patch.h"

namespace tw {

inline void V_Init() {}

// Redirects drawing into another buffer of kFrameSize bytes, and back to the frame.
void V_SetDestBuffer(std::span<uint8_t> buffer);
void V_ResetDestBuffer();

// Asked, with the picture's offsets applied, before a plain, flipped or XLATAB draw; false skips
// it.
using PatchClipCallback = bool (*)(Patch patch, int x, int y);
void V_SetPatchClipCallback(PatchClipCallback callback);

// 256 bytes through which V_DrawPatch passes a picture's colours, or null.
void V_SetColourTranslation(const uint8_t* table);

// The translucency tables, null until loaded.
inline const uint8_t* tint_table = nullptr;  // [under * 256 + over]
inline const uint8_t* xla_table = nullptr;   // [over * 256 + under]
void V_LoadTintTable();
void V_LoadXlaTable();

// The picture's top-left corner, after its offsets, must lie on the screen.
void V_DrawPatch(int x, int y, Patch patch);
void V_DrawPatchFlipped(int x, int y, Patch patch);
inline void V_BlitPatch(int x, int y, Patch patch) { V_DrawPatch(x, y, patch); }

// The whole picture must lie on the screen.
void V_DrawTLPatch(int x, int y, Patch patch);
void V_DrawAltTLPatch(int x, int y, Patch patch);
void V_DrawShadowedPatch(int x, int y, Patch patch);

// Any placement is accepted.
void V_DrawXlatabPatch(int x, int y, Patch patch);
// One column of a picture, without its offsets, for screens that scroll sideways.
void V_DrawPatchColumn(int x, int y, PatchColumn column);

// By lump name, as V_CachePatch with ZT_CACHE; so not for a lump that is held under another tag.
void V_DrawPatch(int x, int y, std::string_view name);
void V_CopyRawScreen(std::string_view name);

// From another buffer of kFrameSize bytes.
void V_CopyRect(int source_x, int source_y, Bytes source, int width, int height, int x, int y);

// Raw pictures, row after row. V_DrawBlock works in frame pixels.
void V_DrawBlock(int x, int y, int width, int height, Bytes source);
void V_DrawScaledBlock(int x, int y, int width, int height, Bytes source);
void V_CopyRawScreen(Bytes source);
// The first `count` bytes of a picture 320 wide. The destination starts at a row of a frame buffer.
void V_CopyScaledBuffer(std::span<uint8_t> destination, Bytes source, int count);

// In frame pixels, and always into the frame.
void V_FillRect(int x, int y, int width, int height, int colour);
void V_DrawHorizLine(int x, int y, int width, int colour);
void V_DrawVertLine(int x, int y, int height, int colour);
void V_DrawBox(int x, int y, int width, int height, int colour);

// The area of the frame that has been drawn to.
void V_MarkDirtyRect(int x, int y, int width, int height);
const BoundingBox& V_DirtyBox();

// Writes the frame under the first free name. The format takes a number and the extension:
// "NAME%02i.%s". False, after a warning, when the file cannot be written.
bool V_ScreenShot(const char* name_format);
// The same with the name made by `name_for` (number, extension), for a format that must be checked.
bool V_ScreenShot(std::string (*name_for)(int number, const char* extension));

// The gauge of the controls test.
void V_ShowMouseSpeedBar(int speed);

}  // namespace tw
