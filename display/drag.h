// Moving piece images over the board without disturbing what lies beneath them: the
// user carrying a piece with the mouse, and the animated slide of a piece along a line
// (the computer's moves, a rejected piece going home).
//
// The floating image is drawn mask-and-XOR over a saved copy of the screen beneath it.
// When its old and new places overlap, erase and redraw are composed off screen and
// reach the window in one copy of the union of both places, so nothing flickers.
//
// One drag or slide at a time; the state is this module's own.
#pragma once

#include "platform/types.h"

// Picks up the piece of Board[square] at the mouse point (client coordinates): the
// origin square is drawn bare (Display still holds the piece), the pointer is hidden and
// the mouse captured for the main window. Nothing happens for an empty square or while a
// drag is already under way.
void DragStart(int square, POINT& point);
// Moves the floating image so that its centre is at the mouse point `p`.
void Drag(POINT& p);
// Ends a drag (nothing when none is active); when ValidMove is FALSE the image first
// slides back to its square. Afterwards the window shows exactly what was there before
// the image was drawn (the origin square still bare), the pointer is back and the mouse
// released.
void DragEnd(BOOL ValidMove);
// Slides the piece standing on `start` in Board to the square `end`; the image stays
// drawn on `end`, over whatever is there, until the next UpdateBoard. Called during a
// drag, it says so in a message box, puts the carried piece back and slides. Nothing
// happens when `start` is empty.
void SlidePiece(int end, int start);
// 1 between DragStart and DragEnd.
BOOL DragActive();

// 1: a piece pressed and carried to another square is put down there when the button is
// let go, as a second press there would; 0: only the second press puts it down. 1 at
// first; the settings file writes it.
extern int16_t DragAndRelease;

// The steps the operations above are made of.
// Copies the piece-sized screen area at `p` into a new background copy.
void SaveBackground(POINT& p);
// Puts the background copy back where it was taken and frees it.
void RestoreBackground();
// Draws the floating image at `p`: mask with SRCAND, piece with SRCINVERT.
void ShowPiece(POINT& p);
// TRUE when one of r1's corner pixels lies inside r2 (point-in-rectangle rules). For two
// rectangles of one size that finds every overlap; places that only touch do not overlap.
BOOL Intersect(const RECT& r1, const RECT& r2);
// Moves the floating image from where it is drawn to `p`.
void UpdateScreen(POINT& p);
// Callback of the line walk: every third point moves the image there.
void RETURNHOME(int X, int Y, LPSTR lpData);
