#pragma once

class WorkQueue;

// Where the store pictures' file work runs: thumbnails read and decoded, pictures fitted to a
// store's sizes. Workers of its own, half the machine's cores at most: a compare window asks for
// forty full-size shots at once, and decoding them on every core left the GUI thread waiting for
// one; a fit of large pictures holds its worker for seconds.
WorkQueue &storePictureQueue();
