// The player's choices that are not part of the saved game, kept in the settings store
// (settings.txt in the config folder) with a note each: the music and effects volumes (the
// options panel's sliders) and the interface's scale. The sound switch and the language stay
// in the player record, as the saved game has them.
//
// Values read back are kept within their bounds, so a hand-edited file cannot make the game
// deafening or its interface vanish. Setting writes the store in memory; Keep() writes it to
// its file.
#pragma once

namespace game::PlayerSettings {

inline constexpr float kMinInterfaceScale = 0.75f;
inline constexpr float kMaxInterfaceScale = 1.25f;

// 0 (silent) to 1 (full); 1 when never set.
float MusicVolume();
float EffectsVolume();
void SetMusicVolume(float volume);
void SetEffectsVolume(float volume);

// The interface's size against the window, kMinInterfaceScale to kMaxInterfaceScale; 1 when
// never set (the reference layout fills the window).
float InterfaceScale();

// Writes these settings (every one, with its note) and the rest of the settings store to its
// file; a failure is logged, the values stay in memory.
void Keep();

}  // namespace game::PlayerSettings
