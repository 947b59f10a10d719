#ifndef SORVELT_AI_AI_INFO_H
#define SORVELT_AI_AI_INFO_H

#include <cstdint>

class IAIProvider;

// One entry of the numbered AI catalogue.
class IAIInfo {
  public:
    virtual IAIInfo* GetNext() const = 0;
    virtual int32_t GetId() const = 0;
    virtual const char* GetName() const = 0;
    virtual const char* GetDescription() const = 0;
    virtual ~IAIInfo() = default;
};

// Owns its successor, so deleting the first entry deletes the chain. The
// registry writes id, the provider writes provider.
class AIInfo : public IAIInfo {
  public:
    AIInfo() = default;
    ~AIInfo() override;

    AIInfo(const AIInfo&) = delete;
    AIInfo& operator=(const AIInfo&) = delete;

    IAIInfo* GetNext() const override { return next; }
    int32_t GetId() const override { return id; }
    const char* GetName() const override { return name; }
    const char* GetDescription() const override { return description; }

    // Keep a heap copy of the text; null leaves the old one. A copy that
    // cannot be allocated leaves the field null.
    void SetName(const char* text);
    void SetDescription(const char* text);
    // Hangs the chain behind the last entry of this one.
    void Append(IAIInfo* chain);

    IAIInfo* next = nullptr;
    int32_t id = 0;
    char* name = nullptr;
    char* description = nullptr;
    IAIProvider* provider = nullptr;
};

#endif
