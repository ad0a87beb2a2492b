#pragma once

// What a player shows: nothing yet, the picture, the buffering spinner, or the no-signal picture.
enum class PlayerStatus { none, playing, buffering, error };
