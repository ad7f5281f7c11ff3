// Includes within one folder are always allowed.
#pragma once
