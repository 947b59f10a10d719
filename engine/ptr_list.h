#ifndef SORVELT_ENGINE_PTR_LIST_H
#define SORVELT_ENGINE_PTR_LIST_H

#include <cstdint>
#include <new>

// The engine's one container: a singly linked list of pointers to separately
// allocated entries. When it owns its entries, removing a node deletes the
// entry too.
template <typename T>
class PtrList {
  public:
    struct Node {
        Node* next;
        T* entry;
    };

    explicit PtrList(bool ownsEntries) : head_(nullptr), count_(0), ownsEntries_(ownsEntries) {}
    ~PtrList() { Clear(); }

    PtrList(const PtrList&) = delete;
    PtrList& operator=(const PtrList&) = delete;

    uint32_t Count() const { return count_; }
    bool OwnsEntries() const { return ownsEntries_; }
    const Node* Head() const { return head_; }

    // Both insertions leave the list unchanged and return false when the node
    // cannot be allocated; the entry then stays the caller's.
    bool InsertHead(T* entry) {
        Node* node = new (std::nothrow) Node{head_, entry};
        if (node == nullptr) {
            return false;
        }
        head_ = node;
        ++count_;
        return true;
    }

    bool InsertTail(T* entry) {
        Node* node = new (std::nothrow) Node{nullptr, entry};
        if (node == nullptr) {
            return false;
        }
        Node** link = &head_;
        while (*link != nullptr) {
            link = &(*link)->next;
        }
        *link = node;
        ++count_;
        return true;
    }

    // The i-th entry from the head, or null when i is not below the count.
    T* At(uint32_t index) const {
        if (index >= count_) {
            return nullptr;
        }
        const Node* node = head_;
        for (uint32_t i = 0; i < index; ++i) {
            node = node->next;
        }
        return node->entry;
    }

    // Removes the node at the index (deleting its entry when owned); false
    // when the index is not below the count.
    bool RemoveAt(uint32_t index) {
        if (index >= count_) {
            return false;
        }
        Node** link = &head_;
        for (uint32_t i = 0; i < index; ++i) {
            link = &(*link)->next;
        }
        Node* node = *link;
        *link = node->next;
        --count_;
        if (ownsEntries_) {
            delete node->entry;
        }
        delete node;
        return true;
    }

    bool RemoveHead() { return RemoveAt(0); }

    void Clear() {
        while (RemoveHead()) {
        }
    }

  private:
    Node* head_;
    uint32_t count_;
    bool ownsEntries_;
};

#endif
