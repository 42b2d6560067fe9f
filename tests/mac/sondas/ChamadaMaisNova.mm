// espera: 'AudioHardwareDestroyProcessTap' is only available on macOS 14.2 or newer
// A call newer than the deployment target (14.0), without @available.
#import <CoreAudio/AudioHardwareTapping.h>

void desfazer(AudioObjectID torneira);
void desfazer(AudioObjectID torneira) { AudioHardwareDestroyProcessTap(torneira); }
