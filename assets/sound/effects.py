"""The sound effects. Each is a function that returns a Sound (scripts/assetbuild/synth.py), marked with

    @effect(file name, peak in dBFS, limit=seconds, loop=seconds)

`limit` is when the game cuts the sound; the build refuses a longer one. `loop` is the length of one round of a sound
that the game repeats. Chimes keep to C, D, F, G and A where they can, which suit both tunes and each other.
"""

from assetbuild.synth import hertz, mix, noise, series, tone

WARM = (1, 0.4, 0.15, 0.05)  # harmonics that carry a low note on a phone's speaker
BUZZY = (1, 0.8, 0.6, 0.5, 0.35, 0.3, 0.2, 0.15, 0.1, 0.06)


# Instruments

def ringing(pitch, seconds, partials):
    """Something struck. The partials are (multiple of the pitch, level); the higher ones die sooner."""
    return mix(tone(hertz(pitch) * ratio, seconds / ratio**0.7).struck() * level for ratio, level in partials)


def bell(pitch, seconds=0.7):
    return ringing(pitch, seconds, [(1, 1), (2, 0.3), (3, 0.1), (4.2, 0.05)])


def marimba(pitch, seconds=0.3):
    return ringing(pitch, seconds, [(1, 1), (4, 0.25), (9.2, 0.03)])


def metal(pitch, seconds):
    return ringing(pitch, seconds, [(1, 1), (1.51, 0.5), (2.32, 0.35), (3.1, 0.15)])


def click(pitch):
    return noise(pitch, pitch, 0.025).struck(0.001) + tone(pitch / 2, 0.035).struck(0.001) * 0.7


def thud(pitch, seconds=0.2):
    return tone([pitch * 1.5, pitch, pitch * 0.9, pitch * 0.85], seconds, WARM).struck(0.008)


def bubble(pitch, seconds=0.1):
    return tone([pitch, pitch * 1.5, pitch * 2.6], seconds).struck(0.005)


def beep(pitch, seconds=0.1):
    return tone(pitch, seconds, (1, 0.1, 0.06)).fade(0.008, seconds / 2)


def whistle(pitches, seconds):
    return tone(pitches, seconds, (1, 0.15)).fade(0.015, seconds / 2)


def tune(instrument, step, notes):
    return series(step, map(instrument, notes.split()))


# Buttons

@effect("tap button.mp3", -16)
def pick_up_tool():
    return bubble(420, 0.11) + marimba("G5", 0.14).at(0.02) * 0.5


@effect("Setting_Panel_Tap_Sound.mp3", -16)
def menu_button():
    return tune(marimba, 0.06, "G5 C6")


@effect("Other button.mp3", -17)
def share_button():
    return click(2400) + click(1700).at(0.08) + marimba("D6", 0.2).at(0.08) * 0.6


@effect("otherbutton.mp3", -17)
def flag_button():
    return marimba("A5", 0.2) + click(1400) * 0.3


@effect("mainChartap.mp3", -21)
def giggle():
    hees = (whistle([pitch * 0.85, pitch * 1.1, pitch], 0.09) for pitch in (1050, 990, 900, 830))
    return series(0.115, hees) + whistle([700, 760, 1250], 0.2).at(0.48)


# Rewards

@effect("level.mp3", -21, limit=1.3)
def off_we_go():
    return tune(marimba, 0.055, "C5 D5 F5 G5 A5 C6 D6") + (bell("G6") + bell("C6")).at(0.4) * 0.6


@effect("tool_comlete_Particle_sound.mp3", -21)
def step_done():
    """High and brief: the doctor usually speaks over it."""
    return tune(bell, 0.07, "C6 G6 C7").echo(0.16, 0.25) + noise([5000, 8000], 2000, 0.5).struck(0.08) * 0.08


@effect("tool.mp3", -15, limit=1.2)
def all_spots_found():
    return tune(marimba, 0.09, "G4 C5 G5") + mix(map(bell, ["C5", "G5", "C6", "D6"])).at(0.32) * 0.5


@effect("level_comlete_Particle_sound.mp3", -18)
def surgery_done():
    """A party popper and a run of bells under the doctor's praise; the chord lands as she ends."""
    popper = thud(260, 0.12) + noise(3000, 3000, 0.35).struck() * 0.3
    climb = tune(bell, 0.14, "C6 F6 A6 G6 C7 A6 D7 C7 F7").at(0.15) * 0.35
    chord = series(0.04, (bell(note, 1.8) for note in ["F4", "C5", "F5", "A5", "C6", "F6"])) * 0.45
    return popper + climb + tune(marimba, 0.13, "C5 C5 C5").at(1.45) * 0.6 + chord.at(1.85)


# Lamps

@effect("light on.mp3", -18)
def light_on():
    return click(2200) + click(3000).at(0.045) * 0.6 + whistle(["C5", "G5", "G5"], 0.25).at(0.05) * 0.35


@effect("light off.mp3", -16)
def light_off():
    return click(1800) + click(1200).at(0.045) * 0.6 + whistle(["G5", "C5", "C5"], 0.25).at(0.05) * 0.3


@effect("light put.mp3", -15)
def light_in_place():
    glow = mix(tone(note, 0.7).fade(0.15, 0.5) for note in ["C4", "G4", "C5"])
    return thud(200, 0.15) + click(1500) * 0.5 + glow.at(0.05) * 0.18


# Examining

@effect("heart beat.mp3", -9, loop=0.8)
def lub_dub():
    """In step with the picture of the beating heart."""
    return thud(115, 0.26) + thud(145, 0.2).at(0.25) * 0.75 + noise(260, 200, 0.08).struck(0.008).at(0, 0.25) * 0.3


@effect("x-ray.mp3", -19, loop=1.0)
def x_ray():
    hum = tone(196, 1.0, WARM) + tone(294, 1.0, WARM) * 0.5
    return hum.flutter(2, 0.7) + tone([780, 1570, 780], 1.0).flutter(16, 0.6).swell() * 0.4


@effect("ECG.mp3", -23, loop=0.75)
def monitor():
    return beep("A5", 0.14).echo(0.09, 0.12)


@effect("saline.mp3", -18, limit=3.0)
def drip():
    drips = series(0.42, (bubble(pitch, 0.13) + bubble(pitch * 1.4, 0.07).at(0.09) * 0.3
                          for pitch in (620, 700, 580, 740, 640, 690)))
    return drips + noise(1300, 700, 2.5).flutter(11, 0.7).swell() * 0.05


@effect("injection.mp3", -20, limit=0.8)
def plunger():
    push = whistle([900, 760, 480], 0.55) * 0.5 + noise([3200, 1800], 900, 0.55).swell() * 0.3
    return push + bubble(560).at(0.58)


@effect("blood pressure check.mp3", -18, limit=1.6)
def squeeze_the_bulb():
    puff = noise([600, 1300], 700, 0.26).fade(0.06, 0.16) + whistle([330, 440], 0.2) * 0.3
    return puff + noise([2400, 1700], 900, 0.3).swell().at(0.3) * 0.35


@effect("suction put.mp3", -18, limit=1.0)
def gulp():
    gulps = (tone([pitch * 1.6, pitch, pitch * 2.2], 0.16, WARM).swell() for pitch in (230, 200, 170))
    return noise([1500, 500], 400, 0.35).swell() * 0.4 + series(0.2, gulps).at(0.25)


@effect("gel drop.mp3", -14, limit=0.29)
def blob():
    return tone([420, 210, 300, 520], 0.2, WARM).struck(0.012) + noise(1100, 800, 0.06).struck() * 0.2


@effect("sonography machine.mp3", -22, limit=1.0)
def scanner_wakes():
    return tune(beep, 0.12, "C5 G5 D6") + tone([260, 520], 0.7, WARM).flutter(13, 0.8).swell().at(0.25) * 0.6


@effect("tissue.mp3", -17)
def wipe():
    strokes = ([2600, 3600], [3400, 2400], [2700, 3800], [3500, 2500], [2600, 3500], [3200, 2200])
    return series(0.24, (noise(stroke, 2000, 0.28).flutter(37, 0.35).swell() for stroke in strokes))


@effect("oxygen mask.mp3", -22, limit=4.0)
def calm_breath():
    return noise([900, 1500], 900, 1.1).fade(0.7, 0.35) + noise([1000, 500], 700, 1.5).fade(0.3, 1.1).at(1.25) * 0.85


@effect("hair trimmer.mp3", -18, limit=2.2)
def trimmer():
    motor = tone([90, 150, 152, 146, 152, 144, 151, 146, 152, 150, 80], 2.15, BUZZY).flutter(25, 0.25)
    hair = noise(4200, 2200, 0.4).flutter(75, 0.8).swell().at(0.35, 0.9, 1.45)
    return motor.fade(0.08, 0.25) + hair * 0.5


@effect("liquid drop.mp3", -17, limit=1.0)
def plink():
    return bubble(880, 0.12).echo(0.13, 0.22) + click(2600) * 0.12


@effect("endoscopy machine put.mp3", -21)
def scope_slides_in():
    return tone([220, 300, 350], 0.6, WARM).flutter(28, 0.5).fade(0.1, 0.15) + tune(beep, 0.1, "G5 G5").at(0.6) * 0.8


# The journeys

@effect("Joystick.m4a", -24, loop=2.0)
def little_submarine():
    return (tone(196, 2.0, WARM) + tone(262, 2.0, WARM) * 0.5).flutter(9, 0.6) + noise(500, 300, 2.0) * 0.12


@effect("navigator button tap.mp3", -20)
def joystick_taken():
    return click(1200) * 0.5 + tune(beep, 0.07, "D5 A5")


@effect("stomach_navigator button tap.mp3", -25, loop=1.5)
def sonar():
    return bell("D6", 0.6).echo(0.22, 0.3) + series(0.11, map(bubble, (380, 470))).at(0.95) * 0.3


# Operating

@effect("cotton rub.mp3", -19, loop=0.6)
def swab():
    return noise([900, 1500], 1000, 0.3).swell() + noise([1400, 800], 900, 0.3).swell().at(0.3) * 0.8


@effect("cutter.mp3", -19)
def zip_open():
    """More a zip than a blade. The game restarts it all along the cut."""
    return (noise([1600, 2800], 1300, 0.22) + tone([500, 800], 0.22) * 0.3).flutter(55, 0.8).fade(0.02, 0.12)


@effect("scissor pick.mp3", -16)
def clamp():
    return series(0.05, map(click, (1900, 2200, 2500))) * 0.7 + metal(1570, 0.25).at(0.1) * 0.5


@effect("Scissor cut.mp3", -13)
def snip_snip():
    snip = noise([2800, 5200], 1800, 0.08).fade(0.06, 0.01) * 0.5 + (click(2600) + metal(2350, 0.1) * 0.4).at(0.07)
    return snip.at(0, 0.2)


@effect("pipe put.mp3", -15)
def tube_pops_in():
    return whistle([380, 620], 0.12) * 0.3 + (thud(300, 0.16) + bubble(330, 0.08) * 0.7).at(0.11)


@effect("cream.mp3", -17, limit=0.4, loop=0.4)
def squelch():
    """Heard once as well as looped, so each round begins and ends in silence."""
    paste = noise([500, 1300, 800], 450, 0.34).flutter(32, 0.75).fade(0.05, 0.2)
    return paste + bubble(260, 0.12).at(0.03) * 0.8 + bubble(340, 0.1).at(0.2) * 0.5


@effect("laser (2).mp3", -25, loop=0.4)
def laser():
    """Looped in the ear; on the liver a dozen copies start within 0.2 s, hence so quiet and silent at its ends."""
    pew = tone([1500, 900, 640, 520], 0.2, (1, 0.2)).fade(0.01, 0.1)
    return pew + pew.at(0.2) * 0.7 + tone(390, 0.4, WARM).swell() * 0.25


@effect("plucker.mp3", -17)
def pluck():
    return click(2800) * 0.4 + tone([330, 520, 600, 570, 600, 585], 0.35, WARM).struck().at(0.03)


@effect("key put in plate.mp3", -18)
def clink():
    bounces = ((0, 1), (0.15, 0.6), (0.26, 0.4), (0.33, 0.25), (0.38, 0.15))
    return mix(metal(1760, 0.35).at(start) * level for start, level in bounces) + thud(330, 0.1) * 0.5


@effect("germs put in plate.mp3", -19)
def germ_plops():
    return whistle([1300, 1400, 600], 0.16) * 0.5 + (thud(220, 0.16) + metal(1175, 0.25) * 0.2).at(0.15)


@effect("water suck.mp3", -18, limit=1.5)
def slurp():
    straw = noise([600, 900, 1900], 500, 1.3).flutter(21, 0.8).fade(0.15, 0.2)
    gurgles = series(0.1, map(bubble, (300, 380, 320, 440, 390, 520, 450, 600, 540, 700, 660)))
    return straw * 0.6 + gurgles.at(0.08) * 0.7 + bubble(820).at(1.33)


@effect("spray.mp3", -19)
def mist():
    return click(1300) * 0.6 + noise([5200, 4400], 3200, 0.55).shape(1, 0.8, 0.5, 0).fade(0.03).at(0.02)


@effect("stitches.mp3", -20)
def thread():
    pull = noise([1200, 3400], 700, 0.26).flutter(70, 0.5).fade(0.15, 0.05)
    return click(1800) * 0.4 + pull.at(0.04) * 0.5 + marimba("D6", 0.2).at(0.3)


@effect("bandage.mp3", -17, limit=2.0)
def unroll_and_pat():
    unroll = noise([1000, 1700, 2300], 1400, 0.7).flutter(42, 0.7).fade(0.15, 0.15)
    pat = thud(190, 0.12) + noise(900, 900, 0.06).struck() * 0.4
    return unroll * 0.5 + pat.at(0.76, 0.95)
