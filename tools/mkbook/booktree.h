// The tree of book lines that mkbook writes as "opening.lib": every named line adds one
// to each node it passes, the replies of a node are ordered by that count, and the rarely
// played ones go behind the marker, so that the computer recognises them but never
// chooses them.
#pragma once

#include <cstdint>
#include <vector>

struct BookNode {
    int index = -1; // the move's index in the generator's order, 0 to 63 (-1: the root)
    int lines = 0;  // named lines that pass through (or end with) this move
    std::vector<BookNode> replies;
};

// Adds a line given as move indices (each 0 to 63) below the root.
void AddLine(BookNode& root, const std::vector<int>& indices);

// Of replies ordered by count (their line counts, most first), the leading ones the
// computer may choose: the most played always, further ones (at most seven in all, the
// random choice reaches no further) while they have at least CHOICELINES lines and at
// least 1/CHOICERATIO of the lines of the most played one. The rest are rare sidelines,
// among them most of the dubious ones, which the data names in few lines.
inline constexpr int CHOICERATIO = 20;
inline constexpr int CHOICELINES = 3;
int ChoosableCount(const std::vector<int>& lines);

// The file's bytes: byte 0 the root (255), then the tree in preorder. Each list holds the
// choosable replies, a marker when others follow, then the others. A bare 63 is the
// marker, so a node of index 63 without replies is put last in its list (bit 7).
std::vector<uint8_t> WriteBook(const BookNode& root);

// Nodes below the root (markers not counted).
int CountNodes(const BookNode& root);
