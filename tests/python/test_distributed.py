"""Scenario batches on a Dask cluster of two worker processes against a local run."""

import logging

import pytest

import wayscout
from conftest import without_timings

distributed = pytest.importorskip("dask.distributed")
from wayscout.distributed import scen_many  # noqa: E402


@pytest.fixture(scope="module")
def client():
    # No dashboard and any free port: other runs may share the machine.
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None, scheduler_port=0,
                                  silence_logs=logging.ERROR) as cluster:
        with distributed.Client(cluster) as client:
            yield client


def test_scen_many_equals_the_local_runs_and_keeps_failures_apart(client, data_dir, tmp_path):
    jobs = [dict(map=data_dir / "random-32-32-10.map", scen=data_dir / "random-32-32-10.map.scen",
                 algorithms="v3", diagonal_cost=1.4),
            dict(map=tmp_path / "nowhere.map", scen=data_dir / "arena.map.scen"),
            dict(map=data_dir / "arena.map", scen=data_dir / "arena.map.scen",
                 algorithms="all", directions=4)]
    first, missing, last = scen_many(client, jobs, chunks=3)
    for job, result in ((jobs[0], first), (jobs[2], last)):
        settings = {key: value for key, value in job.items() if key not in ("map", "scen")}
        local = wayscout.scen(job["map"], job["scen"], **settings)
        assert without_timings(list(result)) == without_timings(list(local))
        # The summary is made again from every problem, not gathered from the chunks'.
        assert without_timings(result.summary) == without_timings(local.summary)
        assert result.meta == local.meta
    assert isinstance(missing, OSError)
    assert f"cannot read map file '{jobs[1]['map']}'" in str(missing)
