/*
 * Merges opening lines into a tree of shared prefixes and flattens that tree into the book's
 * bytes. AddLine counts the lines through each node; WriteBook then walks down recursively, and at
 * each list Ordered sorts the replies by those counts and ChoosableCount splits them into
 * choosable and hidden ones. All lines must be added before writing, because order and split
 * depend on the final counts.
 */
#include "tools/mkbook/booktree.h"

#include <algorithm>

#include "game/book.h"

void AddLine(BookNode& root, const std::vector<int>& indices) {
    BookNode* node = &root;
    for (int index : indices) {
        auto it = std::find_if(node->replies.begin(), node->replies.end(),
                               [index](const BookNode& reply) { return reply.index == index; });
        if (it == node->replies.end()) {
            node->replies.push_back(BookNode{index, 0, {}});
            it = node->replies.end() - 1;
        }
        node = &*it;
        node->lines++;
    }
}

int ChoosableCount(const std::vector<int>& lines) {
    int count = 0;
    for (int n : lines) {
        if (count == 7) break;
        // With 100 lines for the first reply, one with 5 still counts (5 * 20 = 100) and one with
        // 4 ends the run. The first reply is exempt, so a list with a single rare reply still
        // offers a move.
        if (count > 0 && (n < CHOICELINES || n * CHOICERATIO < lines[0])) break;
        count++;
    }
    return count;
}

static std::vector<const BookNode*> Ordered(const BookNode& node) {
    std::vector<const BookNode*> ordered;
    for (const BookNode& reply : node.replies) ordered.push_back(&reply);
    std::stable_sort(ordered.begin(), ordered.end(), [](const BookNode* a, const BookNode* b) {
        // Equal counts fall back to the index, so the bytes do not depend on the order in which
        // lines were added.
        return a->lines != b->lines ? a->lines > b->lines : a->index < b->index;
    });
    return ordered;
}

static void WriteList(const BookNode& node, std::vector<uint8_t>& bytes) {
    std::vector<const BookNode*> ordered = Ordered(node);
    std::vector<int> counts;
    for (const BookNode* reply : ordered) counts.push_back(reply->lines);
    std::vector<const BookNode*> chosen(ordered.begin(), ordered.begin() + ChoosableCount(counts));
    std::vector<const BookNode*> hidden(ordered.begin() + chosen.size(), ordered.end());

    // A leaf of index 63 would read as the marker unless it closes the list.
    const BookNode* leaf63 = nullptr;
    // AddLine keeps indices unique within a list, so at most one of the two parts holds such a
    // leaf.
    for (auto* part : {&chosen, &hidden}) {
        auto it = std::find_if(part->begin(), part->end(), [](const BookNode* reply) {
            return reply->index == LIBMARKER && reply->replies.empty();
        });
        if (it != part->end()) {
            leaf63 = *it;
            part->erase(it);
        }
    }
    // Taking that leaf out can empty the choosable part; the best hidden reply then moves up, so
    // that the list does not begin with the marker.
    if (chosen.empty() && !hidden.empty()) {
        chosen.push_back(hidden.front());
        hidden.erase(hidden.begin());
    }

    std::vector<const BookNode*> list = chosen;
    if (!hidden.empty()) list.push_back(nullptr); // the marker
    list.insert(list.end(), hidden.begin(), hidden.end());
    if (leaf63) list.push_back(leaf63);

    for (size_t i = 0; i < list.size(); i++) {
        const BookNode* reply = list[i];
        if (!reply) {
            bytes.push_back(LIBMARKER);
            continue;
        }
        uint8_t byte = static_cast<uint8_t>(reply->index);
        if (!reply->replies.empty()) byte |= LIBREPLIES;
        // The marker is pushed only when hidden replies follow it, so the last entry is a real
        // reply and can carry this bit.
        if (i + 1 == list.size()) byte |= LIBLAST;
        bytes.push_back(byte);
        // The replies' own list follows their parent directly, before the parent's next sibling.
        if (!reply->replies.empty()) WriteList(*reply, bytes);
    }
}

std::vector<uint8_t> WriteBook(const BookNode& root) {
    std::vector<uint8_t> bytes = {255};
    if (!root.replies.empty()) WriteList(root, bytes);
    return bytes;
}

int CountNodes(const BookNode& root) {
    int count = 0;
    for (const BookNode& reply : root.replies) count += 1 + CountNodes(reply);
    return count;
}
