"""Scenario batches over a Dask cluster.

    from dask.distributed import Client
    from wayscout.distributed import scen_many
    client = Client("tcp://scheduler:8786")
    results = scen_many(client, [{"map": "a.map", "scen": "a.map.scen", "diagonal_cost": 1.4}])

Every worker needs this package built for its own interpreter (and the files the jobs name,
at the same paths)."""

import json

import wayscout
from wayscout import _core
from wayscout._records import scen_records


def _scen_chunk(job, index, count):
    settings = {key: value for key, value in job.items() if key not in ("map", "scen")}
    # One thread per task: the cluster's workers are the batch's parallelism.
    settings.setdefault("jobs", 1)
    return wayscout.scen(job["map"], job["scen"], shard=(index, count), **settings)


def _join(chunks):
    """The chunks as one run, as wayscout-cli merge joins a batch's shards: their problems back
    in the order of the whole file (chunk i holds problems i, i + n, i + 2n, ...) and the
    summary made again from all of them by the runner's own code. One chunk is the whole run."""
    if len(chunks) == 1:
        return chunks[0]
    shards = [json.dumps({**chunk.meta, "problems": list(chunk), "summary": chunk.summary})
              for chunk in chunks]
    return scen_records(json.loads(_core.merge_shards(shards)))


def scen_many(client, jobs, chunks=None):
    """Runs each job (a dict of map, scen and the settings wayscout.scen takes) split into
    chunks of problems over the client's workers; returns one result per job, in the jobs'
    order, each the records a local wayscout.scen run gives, or the exception that failed
    that job (an OSError for a map missing on a worker), so the other jobs still return."""
    jobs = [dict(job) for job in jobs]
    for job in jobs:
        missing = [key for key in ("map", "scen") if key not in job]
        if missing:
            raise ValueError(f"scen_many: every job needs map and scen; {job!r} has no "
                             f"{missing[0]}")
    count = chunks or max(1, len(client.scheduler_info()["workers"]))
    futures = [[client.submit(_scen_chunk, job, index, count, pure=False)
                for index in range(count)] for job in jobs]
    results = []
    for job_futures in futures:
        try:
            parts = client.gather(job_futures)
        except Exception as error:  # the job's own failure, handed back in its place
            results.append(error)
            continue
        results.append(_join(parts))
    return results
