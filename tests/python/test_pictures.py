"""Frames and panels against the PNG wayscout-cli render writes."""

import io

import matplotlib.image
import numpy as np
import pytest

import wayscout
from conftest import run_cli

# The panel slots' top-left corners on the frame, in the order panels come.
SLOTS = [(0, 0), (260, 0), (520, 0), (0, 272), (260, 272), (520, 272)]


def rendered(tmp_path, *args):
    out = tmp_path / "frame.png"
    run_cli("render", "--map", "mars.tga", "--algorithm", "v3", "--goal", "40,40",
            "--out", out, *args)
    return np.round(matplotlib.image.imread(out)[:, :, :3] * 255).astype(np.uint8)


@pytest.mark.parametrize("size, view", [((1000, 600), "algorithm"), ((900, 700), "routing"),
                                        ((800, 540), "presearch"), ((400, 300), "algorithm")])
def test_frames_equal_the_rendered_png(tmp_path, size, view):
    # The runner asks for --allow-small before it writes the too-small notice.
    small = ["--allow-small"] if size[0] < 780 or size[1] < 528 else []
    expected = rendered(tmp_path, "--size", f"{size[0]}x{size[1]}", "--view", view, *small)
    result = wayscout.World.open("mars.tga").search("v3", goal=(40, 40))
    frame = result.render(size=size, view=view, allow_small=bool(small))
    assert frame.shape == (size[1], size[0], 3) and frame.dtype == np.uint8
    assert np.array_equal(frame, expected)


@pytest.mark.parametrize("size", [(779, 600), (1000, 527), (400, 300)])
def test_a_size_under_the_smallest_client_area_is_refused_unless_asked_for(size):
    result = wayscout.World.open("mars.tga").search("v3", goal=(40, 40))
    words = (f"size {size[0]}x{size[1]} is under the smallest client area 780x528, where the "
             "window shows its too-small notice; allow_small=True gives it")
    with pytest.raises(ValueError, match=words):
        result.render(size=size)
    assert result.render(size=size, allow_small=True).shape == (size[1], size[0], 3)


def test_panels_are_the_frames_panels(tmp_path):
    expected = rendered(tmp_path)
    world = wayscout.World.open("mars.tga")
    result = world.search("v3", goal=(40, 40))
    world.search("dijkstra")  # a later search leaves the result's own pictures alone
    panels = result.panels
    assert "shortest path w/terrain" in panels
    assert all(panel.shape == (256, 256, 3) for panel in panels.values())
    slots = iter(SLOTS)
    for panel in panels.values():
        left, top = next(slots)
        assert np.array_equal(panel, expected[top:top + 256, left:left + 256])
    # A notebook shows the result and each picture.
    assert result._repr_png_().startswith(b"\x89PNG")
    assert panels["routes"].mean(axis=2)._repr_png_() is None  # no picture any more
    shown = matplotlib.image.imread(io.BytesIO(panels["shortest path w/terrain"]._repr_png_()))
    assert np.array_equal(np.round(shown[:, :, :3] * 255).astype(np.uint8), expected[:256, :256])
