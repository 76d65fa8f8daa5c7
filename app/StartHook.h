#pragma once

class GameApp;

// Called once by the platform entry (the JNI environment is not used): creates the application
// object, which lives for the rest of the process.
void gameStartHook(void* jniEnv);

// The application object the start hook made, or null before it ran.
GameApp* startedGameApp();
