// The skill scripts. A skill runs the script whose id is its DisplayType, and a bullet that of its kind times 1000.
// A name in a parameter list is a column of the skill's display row, or one of PrepareCD, ActionCD, CD, MoveType,
// TriggerTimes, TriggerInterVal, Status, StatusPer, ConnectSkill and SkillCampId.
//
// Up to three triggers of a section or handler run in the order written; four run as 2, 1, 4, 3 and five as
// 2, 1, 3, 5, 4. The body of a trigger always runs in order.

// Blows, spells and heals. The caster may first leap (MoveType 1) or run (2) to its target. With TriggerType 2 or 3
// the skill places a fixed-point bullet in place of striking.
skill(1) {
    section() {
        delay(0) {
            skilltimes();
            skillpower(0);
            skillanimation(AnimationGroupId1);
            faceto(FaceTo);
        };
        preparedelay(PrepareCD) {
            skillbloodcost(BloodCost);
            addskillbuff(Status, StatusPer);
            skillanimation(AnimationGroupId2);
            normalskillmove(MoveType, MoveParam, MoveDis) {
                stopmove();
                normaldamagecircle(TriggerTimes, TriggerInterVal, TriggerType) {
                    fixedbullet(TargetRandomType);
                    circle(DamageTimes, DamageInterval) {
                        damage(SkillCampId, DamageEffect, TreatEffect, TriggerArea, TriggerParam1, TriggerParam2,
                                CritType, CritParam, Crit, TriggerCamp, MustBe, CritOddsType, CritOddsParam, CritOdds,
                                DamageEnemyType, DamageFriendType, DamagePower, DamageCorrect, BloodSuckType,
                                BloodSucking, BloodSucking2, HitBuffTriggerGroup, HitStatusId, KillBuffTriggerGroup,
                                ActiveBuff, DamageAudio, DamageAudioVolume, DamageTimes);
                    };
                };
                delay(ActionCD) {
                    skillbloodsuck();
                    runback(RunBack);
                    stopskill();
                };
            };
        };
    };
    onstop {
        removeskillbuff();
        resetskill(0, ConnectSkill);
    };
    oninterrupt {
        removeskillbuff();
        stopskilleffect();
        stopaudio();
        resetskill(1, 0);
    };
};

// Homing shots and lobbed shells.
skill(2) {
    section(CD) {
        delay(0) {
            skilltimes();
            skillpower(0);
            skillanimation(AnimationGroupId1);
            faceto(FaceTo);
        };
        preparedelay(PrepareCD) {
            skillbloodcost(BloodCost);
            skillpower(1);
            circle(TriggerTimes, TriggerInterVal) {
                tracebullet(TargetRandomType, TriggerParam1, TriggerParam2);
            };
        };
    };
    onstop {
        resetskill(0, ConnectSkill);
    };
    oninterrupt {
        stopskilleffect();
        stopaudio();
        resetskill(1, 0);
    };
};

// The caster vanishes and strikes from behind one target after another.
skill(3) {
    section(CD) {
        delay(0) {
            skilltimes();
            skillpower(0);
            skillanimation(AnimationGroupId1);
            hidebody(Invisible);
        };
        preparedelay(PrepareCD) {
            normaldamagecircle(TriggerTimes, TriggerInterVal, 2) {
                teleportskillmove(1, MoveDis, TargetRandomType) {
                    skillanimation(AnimationGroupId2);
                    circle(DamageTimes, DamageInterval) {
                        damage(SkillCampId, DamageEffect, TreatEffect, TriggerArea, TriggerParam1, TriggerParam2,
                                CritType, CritParam, Crit, TriggerCamp, MustBe, CritOddsType, CritOddsParam, CritOdds,
                                DamageEnemyType, DamageFriendType, DamagePower, DamageCorrect, BloodSuckType,
                                BloodSucking, BloodSucking2, HitBuffTriggerGroup, HitStatusId, KillBuffTriggerGroup,
                                ActiveBuff, DamageAudio, DamageAudioVolume, DamageTimes);
                    };
                };
            };
        };
    };
    onmessage(moveend) {
        stopskill();
    };
    onstop {
        runback(RunBack);
        resetskill(0, ConnectSkill);
    };
    oninterrupt {
        runback(RunBack);
        stopskilleffect();
        stopaudio();
        resetskill(1, 0);
    };
};

// A dash through the enemy line.
skill(4) {
    section(CD) {
        delay(0) {
            skilltimes();
            skillpower(0);
            skillanimation(AnimationGroupId1);
        };
        preparedelay(PrepareCD) {
            animation(2);
            skilleffect(TraceEffect);
            moveskillmove(MoveType, MoveParam, MaxDamageTimes, TargetRandomType, TraceWidth, TraceDamageInterval,
                    TraceDamage, SkillCampId, DamageEffect, TreatEffect, MustBe, CritOddsType, CritOddsParam,
                    CritOdds, DamageEnemyType, DamageFriendType, DamagePower, DamageCorrect, BloodSuckType,
                    BloodSucking, BloodSucking2, HitBuffTriggerGroup, HitStatusId, KillBuffTriggerGroup, ActiveBuff,
                    DamageAudio, DamageAudioVolume);
        };
    };
    onmessage(moveend) {
        stopskill();
    };
    onstop {
        stopskilleffect();
        runback(RunBack);
        resetskill(0, ConnectSkill);
    };
    oninterrupt {
        stopskilleffect();
        resetskill(1, 0);
    };
};

// Shots that a buff grants. They fly beside whatever the fighter is doing, so this script resets no skill.
skill(5) {
    section(CD) {
        delay(PrepareCD) {
            tracebullet(TargetRandomType, TriggerParam1, TriggerParam2);
        };
    };
};

// A tether that strikes while it is reeled in. The skill ends when it is.
skill(6) {
    section(CD) {
        delay(0) {
            skilltimes();
            skillpower(0);
            skillanimation(AnimationGroupId1);
        };
        preparedelay(PrepareCD) {
            tracebullet(TargetRandomType, 0, 0);
            dudgealllinkbullet(0) {
                stopskill();
            };
        };
    };
    onstop {
        resetskill(0, ConnectSkill);
    };
    oninterrupt {
        stopskilleffect();
        stopaudio();
        resetskill(1, 0);
    };
};

// A beam that the caster holds on its target.
skill(7) {
    section(CD) {
        delay(0) {
            skilltimes();
            skillpower(0);
            skillanimation(AnimationGroupId1);
            faceto(FaceTo);
        };
        preparedelay(PrepareCD) {
            addskillbuff(Status, StatusPer);
            playaudio(1, 0.5, 0);
            tracebullet(TargetRandomType, 0, 0);
            dudgealllinkbullet(0) {
                stopskill();
            };
        };
    };
    onstop {
        stopalllinkoncebullet();
        removeskillbuff();
        resetskill(0, ConnectSkill);
    };
    oninterrupt {
        stopalllinkoncebullet();
        removeskillbuff();
        stopskilleffect();
        stopaudio();
        resetskill(1, 0);
    };
};

// A charge that ends in a blow.
skill(8) {
    section(CD) {
        delay(0) {
            skilltimes();
            skillpower(0);
            skillanimation(AnimationGroupId1);
        };
        preparedelay(PrepareCD) {
            animation(2);
            sprintskillmove(MoveDis, MoveParam, MaxDamageTimes, TraceWidth, TraceDamageInterval, TraceDamage,
                    SkillCampId, DamageEffect, TreatEffect, MustBe, CritOddsType, CritOddsParam, CritOdds,
                    DamageEnemyType, DamageFriendType, DamagePower, DamageCorrect, BloodSuckType, BloodSucking,
                    BloodSucking2, HitBuffTriggerGroup, HitStatusId, KillBuffTriggerGroup, ActiveBuff, DamageAudio,
                    DamageAudioVolume);
        };
    };
    onmessage(moveend) {
        stopmove();
        skillanimation(AnimationGroupId2);
        circle(1, 0) {
            damage(SkillCampId, DamageEffect, TreatEffect, TriggerArea, TriggerParam1, TriggerParam2, CritType,
                    CritParam, Crit, TriggerCamp, MustBe, CritOddsType, CritOddsParam, CritOdds, DamageEnemyType,
                    DamageFriendType, DamagePower, DamageCorrect, BloodSuckType, BloodSucking, BloodSucking2,
                    HitBuffTriggerGroup, HitStatusId, KillBuffTriggerGroup, ActiveBuff, DamageAudio,
                    DamageAudioVolume, DamageTimes);
            delay(TriggerDelay) {
                stopskill();
            };
        };
    };
    onstop {
        resetskill(0, ConnectSkill);
    };
    oninterrupt {
        stopskilleffect();
        stopaudio();
        resetskill(1, 0);
    };
};

// A chain that jumps from target to target.
skill(9) {
    section(CD) {
        delay(0) {
            skilltimes();
            skillpower(0);
            skillanimation(AnimationGroupId1);
        };
        preparedelay(PrepareCD) {
            circle(TriggerTimes, TriggerInterVal) {
                tracebullet(TargetRandomType, 0, 0);
            };
        };
    };
    onmessage(moveend) {
        stopskill();
    };
    onstop {
        stopallSortlinkbullet();
        resetskill(0, ConnectSkill);
    };
    oninterrupt {
        stopallSortlinkbullet();
        stopskilleffect();
        stopaudio();
        resetskill(1, 0);
    };
};

// A summoning.
skill(10) {
    section(CD) {
        delay(0) {
            skilltimes();
            skillpower(0);
            skillanimation(AnimationGroupId1);
        };
        preparedelay(PrepareCD) {
            summonobject();
        };
    };
    onstop {
        resetskill(0, ConnectSkill);
    };
    oninterrupt {
        stopskilleffect();
        stopaudio();
        resetskill(1, 0);
    };
};

// Shots. With TriggerType 2 or 3 one bursts into a fixed-point bullet where it lands.
skill(2000) {
    section() {
        tracedamage(SkillCampId, DamageEffect, TreatEffect, MaxDamageTimes, TraceWidth, TraceDamageInterval,
                TraceDamage, TriggerType, TriggerArea, TriggerParam1, TriggerParam2, CritType, CritParam, Crit,
                MustBe, CritOddsType, CritOddsParam, CritOdds, DamageEnemyType, DamageFriendType, DamageChange,
                DamagePower, DamageCorrect, BloodSuckType, BloodSucking, BloodSucking2, HitBuffTriggerGroup,
                HitStatusId, KillBuffTriggerGroup, ActiveBuff, DamageAudio, DamageAudioVolume) {
            skillbloodsuck();
            stopbullet();
        };
    };
    onmessage(createfixedbullet) {
        fixedbullet(0);
    };
};

skill(5000) {
    section() {
        tracedamage(SkillCampId, DamageEffect, TreatEffect, MaxDamageTimes, TraceWidth, TraceDamageInterval,
                TraceDamage, TriggerType, TriggerArea, TriggerParam1, TriggerParam2, CritType, CritParam, Crit,
                MustBe, CritOddsType, CritOddsParam, CritOdds, DamageEnemyType, DamageFriendType, DamageChange,
                DamagePower, DamageCorrect, BloodSuckType, BloodSucking, BloodSucking2, HitBuffTriggerGroup,
                HitStatusId, KillBuffTriggerGroup, ActiveBuff, DamageAudio, DamageAudioVolume) {
            skillbloodsuck();
            stopbullet();
        };
    };
    onmessage(createfixedbullet) {
        fixedbullet(0);
    };
};

// The tether, the beam and the links of a chain.
skill(6000) {
    section() {
        linkdamage(SkillCampId, DamageEffect, TreatEffect, ActionCD, DamageTimes, TraceDamage, CritType, CritParam,
                Crit, MustBe, CritOddsType, CritOddsParam, CritOdds, DamageEnemyType, DamageFriendType, DamageChange,
                DamagePower, DamageCorrect, BloodSuckType, BloodSucking, BloodSucking2, HitBuffTriggerGroup,
                HitStatusId, KillBuffTriggerGroup, ActiveBuff, DamageAudio, DamageAudioVolume) {
            skillbloodsuck();
            stopbullet();
        };
    };
};

skill(7000) {
    section() {
        linkdamage(SkillCampId, DamageEffect, TreatEffect, ActionCD, DamageTimes, TraceDamage, CritType, CritParam,
                Crit, MustBe, CritOddsType, CritOddsParam, CritOdds, DamageEnemyType, DamageFriendType, DamageChange,
                DamagePower, DamageCorrect, BloodSuckType, BloodSucking, BloodSucking2, HitBuffTriggerGroup,
                HitStatusId, KillBuffTriggerGroup, ActiveBuff, DamageAudio, DamageAudioVolume) {
            skillbloodsuck();
            stopbullet();
        };
    };
};

skill(9000) {
    section() {
        linkdamage(SkillCampId, DamageEffect, TreatEffect, ActionCD, DamageTimes, TraceDamage, CritType, CritParam,
                Crit, MustBe, CritOddsType, CritOddsParam, CritOdds, DamageEnemyType, DamageFriendType, DamageChange,
                DamagePower, DamageCorrect, BloodSuckType, BloodSucking, BloodSucking2, HitBuffTriggerGroup,
                HitStatusId, KillBuffTriggerGroup, ActiveBuff, DamageAudio, DamageAudioVolume) {
            skillbloodsuck();
            stopbullet();
        };
    };
};

// A burst, or a patch of ground that strikes DamageTimes times in TriggerTime.
skill(999000) {
    section(TriggerTime) {
        circle(DamageTimes, DamageInterval) {
            damage(SkillCampId, DamageEffect, TreatEffect, TriggerArea, TriggerParam1, TriggerParam2, CritType,
                    CritParam, Crit, TriggerCamp, MustBe, CritOddsType, CritOddsParam, CritOdds, DamageEnemyType,
                    DamageFriendType, DamagePower, DamageCorrect, BloodSuckType, BloodSucking, BloodSucking2,
                    HitBuffTriggerGroup, HitStatusId, KillBuffTriggerGroup, ActiveBuff, DamageAudio,
                    DamageAudioVolume, DamageTimes);
        };
    };
    onstop {
        skillbloodsuck();
        stopbullet();
    };
};
