/*
 * A singly linked list in which each node owns the next and _tail merely points at the last one.
 * _count alone decides whether the queue is empty, so it must change with every link added or
 * removed.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/scene/pool.h"

namespace fb {

template <class T>
struct Node : Pooled {
  explicit Node(T* value) : Value(value) {}

  T* Value;
  std::unique_ptr<Node> Next;
};

/// First in, first out. It points at its elements and does not own them.
template <class T>
class Queue {
 public:
  Queue() = default;
  Queue(const Queue&) = delete;
  Queue& operator=(const Queue&) = delete;
  ~Queue() { Clear(); }

  void Enqueue(T* value) {
    // _tail may be read only when the queue is not empty: after the last Dequeue it still holds
    // the address of a freed node.
    std::unique_ptr<Node<T>>& end = IsEmpty() ? _head : _tail->Next;
    end = std::make_unique<Node<T>>(value);
    _tail = end.get();
    ++_count;
  }

  /// Null when it is empty.
  T* Dequeue() {
    if (IsEmpty()) return nullptr;
    const std::unique_ptr<Node<T>> first = std::move(_head);
    // Moving the successor out first means that only the first node is freed on return.
    _head = std::move(first->Next);
    --_count;
    return first->Value;
  }

  T* Peek() const { return IsEmpty() ? nullptr : _head->Value; }
  bool IsEmpty() const { return _count == 0; }
  unsigned Count() const { return _count; }
  // Frees one node at a time, so a long chain does not end in deeply nested destructor calls.
  void Clear() {
    while (!IsEmpty()) Dequeue();
  }

  std::string ToString() const {
    std::string text = "(";
    for (const Node<T>* node = _head.get(); node; node = node->Next.get())
      text += node->Value->ToString() + (node->Next ? ", " : "");
    return text + ")";
  }

 private:
  unsigned _count = 0;
  std::unique_ptr<Node<T>> _head;
  Node<T>* _tail = nullptr;
};

}  // namespace fb
