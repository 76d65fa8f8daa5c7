#pragma once

// Design scale factors, computed from the window size at each call and never stored.
// SX divides the width by 768 in a portrait window and by 1024 otherwise; SY divides the height
// by 768 in a landscape window and by 1024 otherwise. Both tests are strict, so a square window
// divides both by 1024.
float SX();
float SY();
// The mean of SX and SY.
float S();
