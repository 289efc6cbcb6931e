#pragma once

#include "platform/core/Math.h"
#include "platform/core/Shapes.h"

#include <array>
#include <string>
#include <vector>

namespace Nimbus {

/// One tag of an output text.
class IFillData {
public:
    virtual ~IFillData() = default;
    virtual const std::string& Tag() const = 0;
    virtual int ID() const = 0;
    virtual std::array<Vector3, 4>& pos() = 0;
    virtual std::array<Vector2, 4>& uv() = 0;
    virtual bool ignore() const = 0;
    virtual void SetIgnore(bool ignore) = 0;
    virtual void Fill(Vector3 start, Vector3 end) = 0;
    virtual int GetFillCnt() const = 0;
    virtual int GetPositionIdx() const = 0;
    virtual int GetTagIndex() const = 0;
};

/// A sprite in an output text: a run of placeholder characters. Its three places are kept apart, so no text is
/// too long for them.
class SpriteTagInfo final : public IFillData {
public:
    SpriteTagInfo(int positionIndex, int tagIndex, int fillCount)
        : m_positionIndex(positionIndex), m_tagIndex(tagIndex), m_fillCount(fillCount) {}

    const std::string& Tag() const override { return tag; }
    int ID() const override { return id; }
    std::array<Vector3, 4>& pos() override { return m_pos; }
    std::array<Vector2, 4>& uv() override { return m_uv; }
    bool ignore() const override { return m_ignore; }
    void SetIgnore(bool ignore) override { m_ignore = ignore; }
    /// Centres the quad between the top left of the first placeholder and the bottom right of the last.
    void Fill(Vector3 start, Vector3 end) override;
    int GetFillCnt() const override { return m_fillCount; }
    /// The last vertex of the last placeholder, four to a character.
    int GetPositionIdx() const override { return m_positionIndex; }
    int GetTagIndex() const override { return m_tagIndex; }

    int id = 0;
    std::string tag;
    Vector2 Size{0};

private:
    int m_positionIndex;
    int m_tagIndex;
    int m_fillCount;
    /// Top left, top right, bottom right, bottom left, in the text's space.
    std::array<Vector3, 4> m_pos{};
    std::array<Vector2, 4> m_uv{};
    bool m_ignore = false;
};

/// A link in an output text; its boxes cover the label, one a line.
class HrefTagInfo final : public IFillData {
public:
    const std::string& Tag() const override { return Name; }
    int ID() const override { return 0; }
    std::array<Vector3, 4>& pos() override { return m_pos; }
    std::array<Vector2, 4>& uv() override { return m_uv; }
    bool ignore() const override { return false; }
    void SetIgnore(bool) override {}
    void Fill(Vector3, Vector3) override {}
    int GetFillCnt() const override { return 0; }
    int GetPositionIdx() const override { return StartIndex; }
    int GetTagIndex() const override { return 0; }

    void Reset() { StartIndex = EndIndex = -1; }
    bool IsValid() const { return StartIndex != -1 && EndIndex != -1; }

    /// Of the label's characters in the output text: the first, and one past the last.
    int StartIndex = -1;
    int EndIndex = -1;
    std::string Name;
    std::vector<Rect> Boxes;

private:
    std::array<Vector3, 4> m_pos{};
    std::array<Vector2, 4> m_uv{};
};

} // namespace Nimbus
