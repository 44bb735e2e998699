"""Small readers over a PIL image for the pixel checks of the end-to-end tests."""

from collections import Counter

BLACK = (0x00, 0x00, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)
GRAY = (0x80, 0x80, 0x80)
SILVER = (0xC0, 0xC0, 0xC0)
BEIGE = (0xEF, 0xED, 0xDE)


def hex_colour(rgb):
    return "#%02X%02X%02X" % rgb


def region(image, left, top, right, bottom):
    """Pixels of the rectangle with inclusive corners, as ((x, y), rgb)."""
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            yield (x, y), image.getpixel((x, y))


def count(image, rect, predicate):
    return sum(1 for _, rgb in region(image, *rect) if predicate(rgb))


def dominant(image, rect):
    colour, amount = Counter(rgb for _, rgb in region(image, *rect)).most_common(1)[0]
    return colour


def is_ink(rgb):
    """Dark text pixels (black text, also anti-aliased)."""
    return sum(rgb) < 3 * 110


def is_coloured(rgb):
    """A saturated pixel: neither grey, white nor black."""
    return max(rgb) - min(rgb) > 60


def is_blue(rgb):
    r, g, b = rgb
    return b - r > 60 and b >= g


def ink_columns(image, rect):
    """Leftmost and rightmost x holding ink in the rectangle, or None."""
    xs = [x for (x, _), rgb in region(image, *rect) if is_ink(rgb)]
    return (min(xs), max(xs)) if xs else None


def mismatches(image, points, expected):
    """The points whose colour is not `expected`, as 'x,y=#RRGGBB' texts."""
    return [f"({x}, {y})={hex_colour(image.getpixel((x, y)))}" for x, y in points
            if image.getpixel((x, y)) != expected]
