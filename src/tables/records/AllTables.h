#pragma once

// Every record and manager. Code that reads a few tables includes only their headers, which builds faster.
#include "tables/records/AudioTables.h"
#include "tables/records/BuffTables.h"
#include "tables/records/BuildingTables.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/CorrectionTables.h"
#include "tables/records/DialogTables.h"
#include "tables/records/FormationTables.h"
#include "tables/records/ModelTables.h"
#include "tables/records/PoolTables.h"
#include "tables/records/SceneTables.h"
#include "tables/records/SkillDisplayTable.h"
#include "tables/records/SkillTables.h"
#include "tables/records/TextTables.h"
#include "tables/records/TowerTables.h"
