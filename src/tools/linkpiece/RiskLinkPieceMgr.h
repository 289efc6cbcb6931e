#pragma once

#include "base/Trackable.h"
#include "base/Vector.h"
#include "platform/core/Object.h"
#include "tools/linkpiece/RiskLinkCfgData.h"
#include "tools/puzzles/PlaceMap.h"
#include "tools/puzzles/PuzzleFiles.h"
#include "tools/puzzles/PuzzleState.h"

#include <random>

namespace Nimbus {

class Entity;

/// The model of the link-piece editor: the puzzle records of the file, the pieces on the board and the editor's
/// state, with the board's geometry and the check of a turned board. One for the whole program.
class RiskLinkPieceMgr final : public Trackable {
public:
    /// A press nearer the middle than the ring.
    static constexpr float CentreAngle = 9999;
    static constexpr float OutsideAngle = -1;
    static constexpr float SlotRadius = 150;
    static constexpr float SlotStep = 60;
    static constexpr int LastSlot = 6;

    static RiskLinkPieceMgr& Instance();

    std::string FilePath;
    std::string FileName = "[Resources]//Lua//Config//Risk//LfgRiskLinkPiece.lua";
    int eventID = 0;
    int groupID = 0;
    StateType mStateType = StateType::STATE_EDIT;
    StateType mPreState = StateType::STATE_EDIT;
    /// The start turns that view mode draws from.
    std::vector<int> mRotationList;

    /// The first record in table order with that event id, or null.
    RiskLinkCfgData* GetRiskLinkCfgData(int eventId);
    RiskLinkCfgData* GetRiskLinkCfgDataByID(int id);
    /// Refuses, with a log line, a record whose `ID` is taken.
    bool AddRiskLinkCfgData(const RiskLinkCfgData& record);
    void RemoveRiskLinkCfgData(int eventId);
    void RemoveRiskLinkCfgDataByID(int id);
    /// The highest `ID` + 1, counting from 0.
    int GetRiskLinkCfgMaxIndex() const;
    /// In table order.
    std::vector<RiskLinkCfgData> Records() const;

    /// Reads the table from the file; a file without lines leaves it as it is.
    void LoadCfgData();
    /// The whole text of the file.
    std::string FileText() const;
    /// Writes the file from the table. Throws `std::system_error` naming the file, which then stays as it was.
    void WriteCfgFile();
    std::string FileFullPath() const { return PuzzleFiles::PathOf(FilePath, FileName); }

    void AddLinkPieceData(int slot, Entity& piece);
    bool IsContainPiece(int slot) const;
    /// Null when the slot is empty.
    Entity* GetPieceData(int slot) const;
    /// Destroys the piece at once.
    void RemovePieceData(int slot);
    void ClearPieceData() { mLinkPieceDict.Clear(); }
    /// The live pieces by slot, in map order.
    std::vector<std::pair<int, Entity*>> Pieces() const;

    static Vector2 GetCirclePosition(float angle, float radius);
    /// The angle of a screen point around the object's middle in its own turned plane, in [0, 360); `CentreAngle`
    /// nearer than `minDis`, `OutsideAngle` beyond `maxDis`.
    static float GetClickAngle(const Entity& object, float screenX, float screenY, float minDis, float maxDis);
    /// The slot or the direction of an angle; 0 for the centre and anything off the circle.
    static int GetPieceLinkID(float angle);
    int GetRandRotationVal();
    void SeedRandom(unsigned seed) { m_random.seed(seed); }
    bool CheckIsAllLinkSuccess() const;
    /// Shows the success effect, a copy of "wanjiemigong_UI" beside the container, in it for a while.
    void CreateSuccessEffect(Entity& container);

private:
    RiskLinkPieceMgr();

    PlaceMap<int, RiskLinkCfgData> mRiskLinkCfgDict;
    PlaceMap<int, Ref<Entity>> mLinkPieceDict;
    std::mt19937 m_random;
    PuzzleFileWriter m_writer;
};

} // namespace Nimbus
