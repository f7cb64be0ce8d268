#pragma once
// Each seat of a network table shows the character of the player who sits there.

// Every other player's seat gets his character; computers bring their skill and style to the
// seat's opponent settings. After every change of the table and when a table ends.
void RefreshPlayerPlugins();
// The humans with picture characters are resolved and asked for again.
void CheckPlayerPlugins();
