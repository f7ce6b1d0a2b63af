#pragma once
// The server's song configuration arriving in chunks (message 2072), which every lobby-type
// state hands here: the transfer lives in the song list manager, so a transfer begun in one
// lobby is finished by whichever receives its last chunk.
class CMsg;

// Reads one chunk {i32 state; when not 0: [i32 total, first chunk only], i32 length, bytes}.
// State 0 carries nothing; state 1 is the last chunk, which writes serverconfig.dat, frees the
// songs and loads the configuration again. A total outside 1..16 MiB, a negative length or one
// past the body or past what is still missing drops the transfer (logged); the old file stays.
void OnServerConfigData(CMsg* msg);
