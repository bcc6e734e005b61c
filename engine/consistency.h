// The agreement between Board and the piece lists, as a function every build has, so
// tests can assert it in Release too. Debug builds also assert it after every make and
// take-back.
#pragma once

#include <cassert>

// True when Board, PieceTab, OfficerNo and PawnNo agree: every listed piece stands on its
// square with its colour and index, every occupied square is listed, kings are at index 0,
// no square off the board is occupied, and the list bounds are in range.
bool BoardConsistent();

#ifdef NDEBUG
#define QDL_ASSERT_CONSISTENT() ((void)0)
#else
#define QDL_ASSERT_CONSISTENT() assert(BoardConsistent())
#endif
