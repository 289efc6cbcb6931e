"""Writes the sample art as a content folder: generate.py <folder>. docs/content.md lists the ids."""
import sys

import account
import battlefx
import battlers
import beasts
import camera
import dialogue
import effects
import explore
import fightatlases
import fighthud
import fields
import linkpiece
import login
import mwcentre
import notices
import piecepuzzle
import picker
import restest
import sounds
import start
import town
import trainer
import ui
from content import Content

if __name__ == "__main__":
    content = Content(sys.argv[1])
    for module in (trainer, beasts, effects, town, fields, sounds, camera, ui, start, picker, notices, login, account, mwcentre, explore,
                   dialogue, battlers, battlefx, fightatlases, fighthud, linkpiece, piecepuzzle, restest):
        module.generate(content)
