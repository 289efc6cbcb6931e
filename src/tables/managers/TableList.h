#pragma once

/// Every table with an id, in the order in which a conversion loads them:
/// TABLE(name of the id, id, accessor, record, form). A manager is named for its record, with "Mgr" at the end.
// clang-format off
#define NIMBUS_TABLES(TABLE) \
    TABLE(EDBConfg_Item_PreloadRes, 3, cfgPreloadLoadResMgr, CfgPreloadLoadRes, Converted) \
    TABLE(EDBConfg_ModelFace, 131, cfgModelFaceMgr, CfgModelFace, Converted) \
    TABLE(EDBConfg_Item_SceneModel, 134, cfgSceneModelMgr, CfgSceneModel, Converted) \
    TABLE(EDBConfg_Item_CameraEffect, 20, cfgCameraEffectMgr, CfgCameraEffect, Converted) \
    TABLE(EDBConfg_Item_FightCamera, 21, cfgFightCameraMgr, CfgFightCamera, Converted) \
    TABLE(EDBConfg_BattlePosFormation, 125, cfgBattlePosFormationMgr, CfgBattlePosFormation, Converted) \
    TABLE(EDBConfg_BattleFormationGroup, 129, cfgBattleFormationGroupMgr, CfgBattleFormationGroup, Converted) \
    TABLE(EDBConfg_SkillBase, 171, cfgSkillBaseMgr, CfgSkillBase, Converted) \
    TABLE(EDBConfg_SkillEffect, 155, cfgSkillEffectMgr, CfgSkillEffect, Converted) \
    TABLE(EDBConfg_HeroBase, 172, cfgHeroBaseMgr, CfgHeroBase, Converted) \
    TABLE(EDBConfg_SkillCorrect, 157, cfgSkillCorrectMgr, CfgSkillCorrect, Converted) \
    TABLE(EDBConfg_SkillBuff, 158, cfgSkillBuffMgr, CfgSkillBuff, Converted) \
    TABLE(EDBConfg_SkillBuffTrigger, 159, cfgSkillBuffTriggerMgr, CfgSkillBuffTrigger, Converted) \
    TABLE(EDBConfg_SkillBuffGroup, 160, cfgSkillBuffGroupMgr, CfgSkillBuffGroup, Converted) \
    TABLE(EDBConfg_SkillHitStatus, 161, cfgSkillHitStatusMgr, CfgSkillHitStatus, Converted) \
    TABLE(EDBConfg_SkillCreTrigger, 162, cfgSkillCreTriggerMgr, CfgSkillCreTrigger, Converted) \
    TABLE(EDBConfg_SkillCreGroup, 163, cfgSkillCreGroupMgr, CfgSkillCreGroup, Converted) \
    TABLE(EDBConfg_BuffCard, 173, cfgBuffCardMgr, CfgBuffCard, Converted) \
    TABLE(EDBConfg_BuffState, 168, cfgBuffStateMgr, CfgBuffState, Converted) \
    TABLE(EDBConfg_SkillAnimation, 165, cfgSkillAnimationMgr, CfgSkillAnimation, Converted) \
    TABLE(EDBConfg_HaloType, 166, cfgHaloTypeMgr, CfgHaloType, Converted) \
    TABLE(EDBConfg_LevelCorrect, 167, cfgLevelCorrectMgr, CfgLevelCorrect, Converted) \
    TABLE(EDBConfg_Item_NpcBase, 22, cfgNpcBaseMgr, CfgNpcBase, Converted) \
    TABLE(EDBConfg_Item_LevelEntry, 43, cfgLevelEntryMgr, CfgLevelEntry, Converted) \
    TABLE(EDBConfg_PlotDialog, 75, cfgPlotDiaogMgr, CfgPlotDiaog, Converted) \
    TABLE(EDBConfg_DialogOption, 82, cfgDialogOptionMgr, CfgDialogOption, Converted) \
    TABLE(EDBConfg_UIAudio, 90, cfgUIAudioMgr, CfgUIAudio, Converted) \
    TABLE(EDBConfg_Item_ModelAnimRes, 135, cfgModelAnimResMgr, CfgModelAnimRes, Converted) \
    TABLE(EDBConfg_BuildBaseInfo, 150, cfgBuildBaseInfoMgr, CfgBuildBaseInfo, Converted) \
    TABLE(EDBConfg_BuildLevelInfo, 151, cfgBuildLevelInfoMgr, CfgBuildLevelInfo, Converted) \
    TABLE(EDBConfg_Item_AllSceneList, 40, cfgSceneInfoMgr, CfgSceneInfo, Converted) \
    TABLE(EDBConfg_SceneLoad, 94, cfgSceneLoadMgr, CfgSceneLoad, Converted) \
    TABLE(EDBConfg_SceneLoadTip, 95, cfgSceneLoadTipMgr, CfgSceneLoadTip, Converted) \
    TABLE(EDBConfg_SceneTalk, 96, cfgSceneTalkMgr, CfgSceneTalk, Converted) \
    TABLE(EDBConfg_SceneBg, 97, cfgSceneBgMgr, CfgSceneBg, Converted) \
    TABLE(EDBConfg_AudioDelay, 169, cfgAudioDelayMgr, CfgAudioDelay, Converted) \
    TABLE(EDBConfg_SkillDisplay, 154, cfgSkillDisplayMgr, CfgDymaicTabItem1Key, Converted) \
    TABLE(EDBconfg_MysticTowerGift, 170, cfgMyticTowerGiftMgr, MysticTowerGiftMgr, Converted) \
    TABLE(EDBConfg_Mount, 122, cfgMountMgr, CfgMount, Switched) \
    TABLE(EDBConfg_ObjPoolFilter, 126, cfgObjPoolFilterMgr, CfgObjPoolFilter, AlwaysText) \
    TABLE(EDBConfg_ObjPoolInfo, 127, cfgObjPoolInfoMgr, CfgObjPoolInfo, AlwaysText)
// clang-format on

namespace Nimbus {

enum EDBConfg_Item : int {
#define NIMBUS_DECLARE_ID(name, id, accessor, Record, form) name = id,
    NIMBUS_TABLES(NIMBUS_DECLARE_ID)
#undef NIMBUS_DECLARE_ID
};

#define NIMBUS_DECLARE_MANAGER(name, id, accessor, Record, form) class Record##Mgr;
NIMBUS_TABLES(NIMBUS_DECLARE_MANAGER)
#undef NIMBUS_DECLARE_MANAGER
class CfgStringMgr;
class CfgTextAssetMgr;

} // namespace Nimbus
