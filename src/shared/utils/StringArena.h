#pragma once

#include <QString>
#include <string_view>

// Makes many QStrings whose characters share a few large blocks instead of one heap allocation
// each. A catalogue holds hundreds of thousands of short texts (ids, titles, addresses); with one
// allocation per text the allocator's overhead and the first touch of fresh memory cost more than
// the characters themselves.
//
// Each string holds a counted reference to its block, exactly as a QString holds its own data, so a
// block lives while any of its strings does and the strings may be copied, kept and destroyed on any
// thread like other QStrings. A string that is changed gets its own copy first (its block is shared);
// only the last string of a block could write into it, and then no other string reads it any more.
//
// One arena is used by one thread at a time (a parse on a worker); the strings it makes are free.
class StringArena {
 public:
  explicit StringArena(qsizetype blockChars = 256 * 1024);
  ~StringArena();
  StringArena(const StringArena&) = delete;
  StringArena& operator=(const StringArena&) = delete;

  // The UTF-8 text as a QString in the arena (invalid sequences become U+FFFD, as in
  // QString::fromUtf8). The empty text gives an empty QString without touching the arena.
  QString fromUtf8(std::string_view utf8);

 private:
  void newBlock(qsizetype minimum);

  qsizetype m_blockChars;
  QString m_block;  // holds the current block; its size stays 0
  char16_t* m_base = nullptr;
  qsizetype m_used = 0;
  qsizetype m_capacity = 0;
};
