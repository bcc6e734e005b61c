// The opening library: a tree of book moves read from "opening.lib". Before a computer
// move or a hint the game so far is looked up in the tree; while it is in book the
// computer picks one of the replies at random, biased towards the first ones.
//
// File format: one byte per node, in preorder. Bits 0-5 hold the move's index in the
// order in which the game-level generator (InitMovGen, then MovGen) lists the moves of
// the position before it; bit 6 says the node has replies, which follow at once; bit 7
// marks the last node of a list of siblings. A bare 63 in a list is a marker: the replies
// after it are recognised when played but never chosen. Byte 0 is the root (set to 255
// on reading), so byte 1 is the first of White's first moves. At most 32000 bytes are
// used. The reader never looks outside the bytes it has read: a truncated or garbled
// file only ends the book early.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/qdldefs.h"

using LIBTYPE = const uint8_t*;

inline constexpr int LIBSIZE = 32000;     // bytes of a file that are used
inline constexpr uint8_t LIBMARKER = 63;  // a bare 63: the replies after it are never chosen
inline constexpr uint8_t LIBREPLIES = 64; // node bit: its replies follow
inline constexpr uint8_t LIBLAST = 128;   // node bit: last of its list
inline constexpr uint8_t LIBINDEX = 63;   // node bits: the move's index
inline constexpr char LIBFILENAME[] = "opening.lib";
inline constexpr char LIBMISSING[] = "Cannot find Openings Library";

// The library's bytes: Openings[0] is 255 (the root) when a file was read, 0 when none
// was found. Written by ResetOpening; valid for the rest of the run.
extern LIBTYPE Openings;
// Number of bytes of Openings that hold data, 1 to 32000. ResetOpening.
extern int OpeningsSize;
// Depth when the current lookup started (the index of the last move played). CalcLibNo.
extern int16_t LibDepth;
// The move index being matched (FindNode) or played (FindOpeningMove), from 0.
extern int16_t OpCount;
// 1 when the last lookup matched every move of the game. FindNode, CalcLibNo.
extern int16_t Found;

// How a missing library is reported: called once by ResetOpening with LIBMISSING (English
// source text) when no file could be read. The window layer shows it in a message box;
// the default (null) reports nothing.
extern void (*LibraryReport)(const char* message);

// The directories searched for the library, in order: "" (the current directory), the
// user's data directory, each system data directory, then the data directory beside the
// executable (<exedir>/../share/quendal: an installed prefix and the build tree). Each
// data directory gets "/quendal"; only absolute directories from the environment count.
// dataHome, dataDirs and home are the values of XDG_DATA_HOME, XDG_DATA_DIRS and HOME
// (null when unset); exeDir is the executable's directory ("" when unknown).
std::vector<std::string> LibraryDirs(const char* dataHome, const char* dataDirs, const char* home,
                                     const std::string& exeDir);
// The first "opening.lib" that is a regular file in LibraryDirs of this process, or "".
std::string FindLibraryFile();

// Loads the library found by FindLibraryFile. Returns 1 when a file was read; otherwise
// reports LIBMISSING once and leaves a library without moves (Openings[0] = 0).
int16_t ResetOpening();
// The same for the given file ("" = none).
int16_t ResetOpening(const std::string& path);

// Looks the current game up (Depth = -1, the record as the game left it): LibNo > 0 points
// at the first reply when the game is in book, else 0; sets Found and UseLib (200 in book,
// MoveNo when the lookup failed). Only while MoveNo < UseLib. The position and the record
// are the same afterwards.
void CalcLibNo();
// After a successful CalcLibNo, with Depth = 0: chooses a book reply and puts it into
// MainLine[0] (MainLine[1] empty); MainEvalu, MaxDepth, LegalMoves = 0; Nodes cleared.
// Returns 1. Returns 0 when the file does not yield a legal move there (a damaged file):
// then MainLine[0] is empty, LibNo = 0, UseLib = MoveNo, and the caller searches instead.
int16_t FindOpeningMove();

// Tree walking over Openings at LibNo. Each returns 1, or 0 when the walk would leave the
// bytes read (LibNo is then unusable and the lookup must stop).
// To the next sibling, cyclically; with skip, a marker also wraps to the first sibling.
int16_t NextLibNo(int skip);
// To the previous sibling.
int16_t PreviousLibNo();
// To the first sibling of the current list.
int16_t FirstLibNo();
// Matches the game from MovTab[Depth] on against the replies of the node at LibNo
// (recursive; sets Found when every move up to LibDepth was matched).
void FindNode();
