"""Voice lines, effects and music."""


def jobs(sources):
    return []
