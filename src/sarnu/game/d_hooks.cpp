// The hooks through which the level, the simulation, the sounds and the renderer reach the rest
// of the game.
#include "render/r_border.h"
#include "render/r_flats.h"
#include "render/r_main.h"
#include "render/r_textures.h"
#include "sarnu/audio/s_songs.h"
#include "sarnu/audio/s_sound.h"
#include "sarnu/audio/sn_sequences.h"
#include "sarnu/game/d_main.h"
#include "sarnu/game/g_game.h"
#include "sarnu/game/g_screens.h"
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/level/p_polyobj.h"
#include "sarnu/level/p_world.h"
#include "sarnu/level/specials/p_lines.h"
#include "sarnu/level/specials/p_surface_anims.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_play.h"
#include "sarnu/play/p_spawn.h"
#include "sarnu/play/p_terrain.h"
#include "sarnu/play/p_tid.h"
#include "sarnu/render/r_sarnu.h"

namespace tw::sarnu {
namespace {

// A tag that S_SoundNumberForTag resolves to Sound::None plays nothing, so a script naming such a
// sound carries on in silence.
void PlayScriptSound(SoundOrigin origin, std::string_view tag, int32_t volume) {
  const Sound sound = S_SoundNumberForTag(tag);
  if (sound != Sound::None) S_PlaySoundAtVolume(origin, sound, volume);
}

// The lambdas capture nothing and read `screens`, `game` and the rest when they are called. That
// lets the table be a constant and still act on the state of the moment: restart_map, for example,
// starts whatever skill, episode and map `game` holds at that time.
constexpr PlayHost kPlayHost{
    .console_player_reset =
        [] {
          screens.redraw_status_bar();
          view_angle_offset = 0;
        },
    .class_changed = [] { screens.class_changed(); },
    // The message line is drawn over the top of a reduced view's border.
    .message_changed = [] { border_requests.top = true; },
    .update_palette = [] { screens.update_palette(); },
    .show_palette = [](int number) { screens.show_palette(number); },
    .request_level_exit = G_RequestLevelExit,
    .spawn_at_deathmatch_spot = G_SpawnAtDeathmatchSpot,
    .restart_map = [] { G_StartGame(game.skill, game.episode, game.map); },
};

// start_up looks at game.mode when it runs, so D_CheckDataVersion must have told the data sets
// apart before then; the switch list and the sprites both depend on the answer.
const LevelHost kLevelHost{
    .start_up =
        [] {
          P_SwitchListInit(game.mode == GameMode::Shareware ? DataSet::FourLevels : DataSet::Full);
          P_InitFTAnims();
          P_TerrainTableInit();
          R_SetupSprites(game.mode == GameMode::Shareware);
        },
    .reset_players =
        [] {
          // These counts belong to one level, and this walks all slots, including those nobody
          // plays in.
          for (Player& player : players) {
            player.kill_count = player.item_count = player.secret_count = 0;
          }
          ConsolePlayer().view_z = kViewZBeforeFirstTic;
        },
    .cd_music_in_use = S_CdMusicInUse,
    .play_loading_song = [] { S_PlaySongByName("chess", /*looping=*/true); },
    .load_things =
        [] {
          // Emptied first, so that no start of the previous map is still listed when the things of
          // this one are read.
          deathmatch_starts.clear();
          P_LoadThings();
        },
    .give_deathmatch_bodies =
        [] {
          // Slots without a player are passed over and get no body here.
          for (int i = 0; i < max_players; ++i) {
            if (game.player_in_game[i]) P_EnterDeathmatch(i);
          }
        },
    .spawn_specials = P_SpawnSpecials,
    .set_view = [](int map) { R_SetFadeTable(P_MapFadeTable(map)); },
    .cache_graphics = R_CacheLevelGraphics,
    .start_lightning = [] { P_SetupLightning(P_MapInfo(game.map)); },
    .stop_sounds = S_SilenceAll,
    .start_song = [](int map) { S_PlayMapSong(map, /*looping=*/true); },
};

// Two entries begin as null, and the struct goes through P_FillScriptWorld before it is returned.
// Keep that call after the initializer, which would otherwise overwrite what it sets.
ScriptWorld MakeScriptWorld() {
  ScriptWorld world{
      .run_line_special = nullptr,
      .polyobject_busy = PO_IsBusy,
      .flat_number = [](std::string_view name) -> int16_t { return R_FlatNumForName(name); },
      .texture_number = [](std::string_view name) -> int16_t { return R_TextureNumForName(name); },
      .for_each_line_with_id = nullptr,
      .for_each_thing_with_tid =
          [](int32_t tid, FunctionRef<void(MapObject&)> visit) {
            P_ForEachMobjWithTID(tid, [&](MapObject& thing) { visit(thing); });
          },
      .sector_sound =
          [](const Sector* origin, std::string_view sound, int32_t volume) {
            // A script may run without a sector. It then gets a default SoundOrigin, not an
            // address computed from a null pointer.
            PlayScriptSound(origin ? SoundOrigin(&origin->sound_origin) : SoundOrigin(), sound,
                            volume);
          },
      .thing_sound = [](MapObject& origin, std::string_view sound,
                        int32_t volume) { PlayScriptSound(origin, sound, volume); },
      .start_sequence =
          [](const Sector* origin, std::string_view name) {
            SN_BeginSequenceByName(origin ? &origin->sound_origin : nullptr, name);
          },
      .locked_sound = [](MapObject& activator) { S_PlaySound(activator, Sound::DoorLocked); },
      .show_message = [](Player& player, std::string_view text) { P_ShowMessage(player, text); },
      .show_yellow_message = [](Player& player,
                                std::string_view text) { P_ShowYellowMessage(player, text); },
  };
  P_FillScriptWorld(world);
  return world;
}

// The listener is the body of the displayed player, not of the console player. A player without a
// body gives null, which the cast to Actor keeps as null.
constexpr SoundWorld kSoundWorld{
    .listener = [] { return static_cast<const Actor*>(players[game.display_player].body.get()); },
    .is_player = [](const Actor& thing) { return AsMapObject(thing).player != nullptr; },
};

// Both sequence hooks pass on the address of `origin`, so stop_sequence has to be given the same
// object as start_sequence; an equal copy has another address.
const PolyobjWorld kPolyobjWorld{
    .is_player = [](const Actor& thing) { return AsMapObject(thing).player != nullptr; },
    .damage = [](Actor& thing,
                 int32_t amount) { P_ApplyDamage(AsMapObject(thing), nullptr, nullptr, amount); },
    .start_sequence = [](const Position& origin, int32_t type) { SN_BeginSequence(&origin, type); },
    .stop_sequence = [](const Position& origin) { SN_EndSequence(&origin); },
};

}  // namespace

// R_Init receives this as class_of. The player has to be asked first: G_PlayerLeaveMap shows that
// the body of a morphed player keeps a weapon number in scratch1, which would be misread as a
// class.
int D_ClassOfThing(const Actor& thing) {
  const MapObject& object = AsMapObject(thing);
  return object.player ? Number(object.player->player_class) : object.scratch1;
}

// D_PrepareGame calls this once the data is loaded and the mode is known, and before StartModules.
// The three host tables are copied by assignment, so whatever is put into play_host, level_host or
// polyobj_world earlier is lost.
void D_InstallGameHooks() {
  P_InitWorldRules();
  G_InstallRandomTable();
  play_host = kPlayHost;
  level_host = kLevelHost;
  polyobj_world = kPolyobjWorld;
  P_SetScriptWorld(MakeScriptWorld());
  S_SetSoundWorld(kSoundWorld);
  D_InitFrameRules();
}

}  // namespace tw::sarnu
