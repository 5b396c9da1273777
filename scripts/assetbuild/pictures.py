"""Pictures, and the text files that go with them: particles, skeletons, atlases, the language table.

Every source is a Jinja template, and is packaged under its own name (an SVG as a PNG) unless it names its outputs:

    {# output: "lid_{side}_{n}.png" side=L,R n=1..14 #}

makes one file for each combination of the values, which the template sees as variables. A source whose name begins with
an underscore is only there to be included or imported by others.
"""

import io
import itertools
import math
import re
import shlex
from pathlib import Path

import jinja2
import numpy
import png
from PIL import Image

from .jobs import Job, broken, run

KINDS = {".svg", ".plist", ".json", ".atlas"}
OUTPUT = re.compile(r"\{#\s*output:(.*?)#\}", re.DOTALL)
ROOT_TAG = re.compile(r"<svg\b([^>]*)>")
THIS_SCRIPT = Path(__file__).read_text()
HOUSE_STYLE = 'xmlns="http://www.w3.org/2000/svg" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"'


def _values(text):
    values = []
    for item in text.split(","):
        if span := re.fullmatch(r"(-?\d+)\.\.(-?\d+)", item):
            values += range(int(span[1]), int(span[2]) + 1)
        else:
            values.append(int(item) if re.fullmatch(r"-?\d+", item) else item)
    return values


def _outputs(source):
    """The packaged names of a source, each with its template variables."""
    lines = OUTPUT.findall(source.read_text())
    if not lines:
        yield source.stem + ".png" if source.suffix == ".svg" else source.name, {}
    for line in lines:
        pattern, *settings = shlex.split(line)
        axes = {key: _values(values) for key, values in (setting.split("=", 1) for setting in settings)}
        for combination in itertools.product(*axes.values()):
            variables = dict(zip(axes, combination))
            yield pattern.format(**variables), variables


def _write_png(image, target):
    """Without row filters, and with a palette where that loses nothing: the game decodes these fastest."""
    rows = numpy.asarray(image).reshape(image.height, -1)
    if image.getcolors(256):
        colours, indices = numpy.unique(rows.view(numpy.uint32), return_inverse=True)
        writer = png.Writer(*image.size, palette=colours.view(numpy.uint8).reshape(-1, 4).tolist())
        rows = indices.astype(numpy.uint8).reshape(image.height, -1)
    else:
        writer = png.Writer(*image.size, greyscale=False, alpha=True)
    with target.open("wb") as file:
        writer.write_packed(file, (row.tobytes() for row in rows))


def _rasterise(svg, target):
    image = Image.open(io.BytesIO(run("rsvg-convert", stdin=svg.encode())))
    if target.suffix == ".jpg":
        image.convert("RGB").save(target, quality=92, subsampling=0)
    else:
        _write_png(image.convert("RGBA"), target)


def _job(name, source, text, definitions):
    if source.suffix != ".svg":
        return Job(name, text, lambda target: target.write_text(text))
    svg = ROOT_TAG.sub(lambda root: f"<svg {HOUSE_STYLE}{root[1]}>{definitions}", text, count=1)
    return Job(name, svg + THIS_SCRIPT, lambda target: _rasterise(svg, target))


def jobs(sources):
    templates = jinja2.Environment(loader=jinja2.FileSystemLoader(sources), undefined=jinja2.StrictUndefined,
                                   keep_trailing_newline=True)
    templates.globals.update(sin=lambda degrees: math.sin(math.radians(degrees)),
                             cos=lambda degrees: math.cos(math.radians(degrees)))
    definitions = templates.get_template("style/_definitions.svg").render()

    for source in sorted(sources.rglob("*")):
        if source.suffix not in KINDS or source.name.startswith("_"):
            continue
        path = source.relative_to(sources).as_posix()
        for name, variables in _outputs(source):
            try:
                yield _job(name, source, templates.get_template(path).render(variables).lstrip(), definitions)
            except (jinja2.TemplateError, TypeError) as error:
                yield broken(name, f"{path}: {error}")
