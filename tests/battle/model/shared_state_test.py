#!/usr/bin/env python3
"""Battles run side by side on threads, so a new static variable in their libraries is a race until shown otherwise.

usage: shared_state_test.py <nm> <library>...
"""
import re
import subprocess
import sys

KNOWN = {
    # Locked, or filled before any battle starts.
    "SkillConfigManager::Instance",
    "SkillTrigerManager::Instance",
    "DisplayRowCache::TheCache",
    # Constant, but made on first use.
    "BuffLogicManager::Instance",
    "BuffRules::CampOf",
    "Fix64::SinLut",
    "Fix64::TanLut",
    # Per thread, or atomic; a remembered place is checked against the stamp of the keys before it is used.
    "NewKeyStamp",
    "LaunchKeyPlace",
    "NewParamId",
    "t_hints",
}
WRITABLE_SECTION = re.compile(r"\.t?(bss|data)(?!\.rel\.ro)")
ANONYMOUS = re.compile(r"^\(anonymous namespace\)::")
OUR_NAME = re.compile(r"(?:Vantor|Nimbus|SkillSystem|GfxModule)::(.*)")


def writable_statics(nm, libraries):
    symbols = subprocess.check_output([nm, "--demangle", "--format=sysv", *libraries], text=True)
    for line in symbols.splitlines():
        name, *columns = (column.strip() for column in line.split("|"))
        ours = OUR_NAME.match(name)
        if ours and columns and WRITABLE_SECTION.match(columns[-1]):
            yield ours[1]


def main():
    found = set(writable_statics(sys.argv[1], sys.argv[2:]))
    if not found:
        sys.exit("not even the known statics were found")
    unknown = sorted(name for name in found if ANONYMOUS.sub("", name).split("(")[0] not in KNOWN)
    if unknown:
        sys.exit("state that all battles would share:\n  " + "\n  ".join(unknown))


if __name__ == "__main__":
    main()
